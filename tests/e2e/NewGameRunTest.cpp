// The whole game on the checked-in new-game script: a new player's first hour, the
// script following the game's state (the narrator's lines, the open panels, the level), so the
// tutorials are answered where the game asks. The run plays the intro to its end, switches the
// language to German in the options and back, wakes the boss with hearts, levels up to 4, where the
// playground tutorial runs to the built yard, upgrades the sword, and at 5 and 6 plays the
// workshop and objectives tutorials to their ends.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/e2e/ReadJson.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr const char* kNewGameScript = BRAKKEL_DATA_DIR "/scripts/new_game.json";

using e2e::ReadJson;

bool Has(const json& list, const std::string& name) {
    return list.is_array() && std::find(list.begin(), list.end(), name) != list.end();
}

TEST(NewGameRun, EveryEarlyTutorialToItsEndALanguageSwitchAndTheFirstLevelUps) {
    const fs::path dir = fs::temp_directory_path() / ("brakkel_e2e_new_game_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const json about = ReadJson(kNewGameScript)["about"];
    const std::string command = std::string(BRAKKEL_EXE) + " --headless --log-level none --data " BRAKKEL_DATA_DIR +
                                " --seed " + std::to_string(about["seed"].get<int>()) + " --start-time " +
                                about["startTime"].get<std::string>() + " --frames " +
                                std::to_string(about["frames"].get<int>()) + " --save-dir " + (dir / "saves").string() +
                                " --script " + kNewGameScript + " --report " + (dir / "report.json").string();
    const int raw = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0) << command;
    const json report = ReadJson(dir / "report.json");
    const json& game = report["game"];
    const json& hud = game["hud"];
    const json& done = hud["tutorialsCompleted"];
    EXPECT_EQ(game["loaded"]["saveCount"], 0) << "a new game";
    for (const char* tutorial : {"intro", "playground", "workshop", "objectives"}) {
        EXPECT_TRUE(Has(done, tutorial)) << tutorial << " in " << done;
    }
    EXPECT_EQ(game["scriptGaveUp"], 0) << "every step the script waited for came";
    EXPECT_GE(hud["weaponsBought"].get<int>(), 2) << "the plank the intro points at, then the Viking sword";
    EXPECT_EQ(game["weaponLevels"]["VikingSword"], 1) << "upgraded from the menu";
    EXPECT_EQ(game["weaponLevels"]["Chainsaw"], 0) << "assembled in the workshop tutorial";
    EXPECT_TRUE(Has(hud["narratorSaid"], "IntroWeaponChosen"));
    // German and back, through the options' flags (the start's own language event counts too).
    EXPECT_GE(hud["languageSwitches"].get<int>(), 3);
    EXPECT_EQ(game["language"], "English");
    EXPECT_GE(hud["levelUps"].get<int>(), 5);
    EXPECT_GE(hud["levelUpPanels"].get<int>(), 1) << "level 4 brings a new rank";
    EXPECT_GE(game["level"].get<int>(), 6);
    EXPECT_TRUE(Has(done, "revive")) << "the first knock-out's heart button";
    fs::remove_all(dir);
}

}  // namespace
