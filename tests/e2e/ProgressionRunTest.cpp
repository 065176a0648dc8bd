// The progression screens played through the real executable on the checked-in script, from the
// seeded save of a seasoned player: a knock-out drops a weapon part that is taken, the workshop
// opens from the chainsaw's menu row, the missing blade is bought, the chainsaw assembled, sped
// up and collected, one round of the chest game is played from the map's pirate ship and an
// objective's reward is collected.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/e2e/ScriptedWeaponRun.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr const char* kScript = BRAKKEL_DATA_DIR "/scripts/progression.json";

TEST(ProgressionRun, FromADroppedPartToAnAssembledWeaponAChestGameAndAnObjectiveReward) {
    const fs::path dir = fs::temp_directory_path() / ("brakkel_e2e_progression_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    const std::string seed = std::string(BRAKKEL_SEED_EXE) + " " + (dir / "saves").string() + " > /dev/null";
    ASSERT_EQ(std::system(seed.c_str()), 0) << seed;
    const json about = json::parse(e2e::ReadText(kScript))["about"];
    const std::string command = std::string(BRAKKEL_EXE) + " --headless --log-level none --data " BRAKKEL_DATA_DIR +
                                " --seed " + std::to_string(about["seed"].get<int>()) + " --start-time " +
                                about["startTime"].get<std::string>() + " --frames " +
                                std::to_string(about["frames"].get<int>()) + " --weapon " +
                                about["weapon"].get<std::string>() + " --save-dir " + (dir / "saves").string() +
                                " --script " + kScript + " --report " + (dir / "report.json").string();
    const int raw = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0) << command;
    const json game = json::parse(e2e::ReadText(dir / "report.json"))["game"];
    const json& progression = game["progression"];
    EXPECT_GE(game["run"]["knockOuts"].get<int>(), 1);
    EXPECT_GE(progression["partsCollected"].get<int>(), 1) << "the dropped part was taken";
    EXPECT_EQ(progression["weaponsAssembled"], 1);
    EXPECT_EQ(progression["chestGamesPlayed"], 1);
    EXPECT_EQ(progression["objectivesCollected"], 1);
    EXPECT_FALSE(progression["workshopOpen"].get<bool>());
    EXPECT_FALSE(progression.contains("chestGameScreen")) << "the chest game was closed";
    EXPECT_LT(game["diamonds"].get<double>(), 60.0) << "the blade and the speed-up were paid with diamonds";
    fs::remove_all(dir);
}

}  // namespace
