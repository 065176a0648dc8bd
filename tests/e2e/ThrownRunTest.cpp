// Every thrown object, played headless in turn on the checked-in throwing script: each one hurts
// the boss (the vortex only pulls), and once the stage has reloaded and the stuck shards have run
// out no shard is left in the tally.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr const char* kScript = BRAKKEL_DATA_DIR "/scripts/thrown_swipes.json";

std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class ThrownRun : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("brakkel_thrown_" + std::string(GetParam()) + "_" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    json Play(const std::string& weapon) const {
        const json about = json::parse(ReadText(kScript))["about"];
        const fs::path report = dir_ / "report.json";
        const std::string command = std::string(BRAKKEL_EXE) + " --headless --log-level none --data " BRAKKEL_DATA_DIR +
                                    " --seed " + std::to_string(about["seed"].get<int>()) + " --start-time " +
                                    about["startTime"].get<std::string>() + " --frames " +
                                    std::to_string(about["frames"].get<int>()) + " --save-dir " +
                                    (dir_ / "saves").string() + " --script " + kScript + " --weapon " + weapon +
                                    " --report " + report.string();
        const int raw = std::system(command.c_str());
        EXPECT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0) << command;
        const std::string text = ReadText(report);
        return text.empty() ? json() : json::parse(text);
    }

    fs::path dir_;
};

TEST_P(ThrownRun, TheObjectActsOnTheBossAndLeavesNoShardBehind) {
    const std::string weapon = GetParam();
    const json report = Play(weapon);
    ASSERT_TRUE(report.contains("game")) << weapon;
    const json& game = report["game"];
    EXPECT_EQ(game["liveShards"].get<int>(), 0);
    if (weapon == "Vortex") return;  // its burst pushes; it deals no damage of its own
    const json& byWeapon = game["run"]["damageByWeapon"];
    ASSERT_TRUE(byWeapon.contains(weapon)) << byWeapon.dump();
    EXPECT_GT(byWeapon[weapon].get<double>(), 0.0);
}

INSTANTIATE_TEST_SUITE_P(EveryObject, ThrownRun,
                         ::testing::Values("Plates", "MingVase", "LiquorBottles", "Molotov", "Banana", "FastFoodIceCube",
                                           "Grenade", "CartoonBomb", "PumpkinGrenade", "RandomGrenade", "VortexGrenade",
                                           "Vortex"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
