// The whole game on the checked-in new-game script: a new player's first twenty-one minutes, the
// script following the game's state (the narrator's lines, the open panels, the level), so the
// tutorials are answered where the game asks. The run plays the intro to its end, switches the
// language to German in the options and back, and levels up to 4, where the playground tutorial
// runs to the built yard.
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

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr const char* kScript = BRAKKEL_DATA_DIR "/scripts/new_game.json";

json ReadJson(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str().empty() ? json() : json::parse(text.str());
}

bool Has(const json& list, const std::string& name) {
    return list.is_array() && std::find(list.begin(), list.end(), name) != list.end();
}

TEST(NewGameRun, TheIntroALanguageSwitchAndTheFirstLevelUps) {
    const fs::path dir = fs::temp_directory_path() / ("brakkel_e2e_new_game_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const json about = ReadJson(kScript)["about"];
    const std::string command = std::string(BRAKKEL_EXE) + " --headless --log-level none --data " BRAKKEL_DATA_DIR +
                                " --seed " + std::to_string(about["seed"].get<int>()) + " --start-time " +
                                about["startTime"].get<std::string>() + " --frames " +
                                std::to_string(about["frames"].get<int>()) + " --save-dir " + (dir / "saves").string() +
                                " --script " + kScript + " --report " + (dir / "report.json").string();
    const int raw = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0) << command;
    const json report = ReadJson(dir / "report.json");
    const json& game = report["game"];
    const json& hud = game["hud"];
    const json& done = hud["tutorialsCompleted"];
    EXPECT_EQ(game["loaded"]["saveCount"], 0) << "a new game";
    EXPECT_TRUE(Has(done, "intro")) << done;
    EXPECT_EQ(game["scriptGaveUp"], 0) << "every step the script waited for came";
    EXPECT_EQ(hud["weaponsBought"], 2) << "the plank the intro points at, then the Viking sword";
    EXPECT_TRUE(Has(hud["narratorSaid"], "IntroWeaponChosen"));
    // German and back, through the options' flags (the start's own language event counts too).
    EXPECT_GE(hud["languageSwitches"].get<int>(), 2);
    EXPECT_EQ(game["language"], "English");
    EXPECT_GE(hud["levelUps"].get<int>(), 3);
    EXPECT_GE(hud["levelUpPanels"].get<int>(), 1) << "level 4 brings a new rank";
    EXPECT_GE(game["level"].get<int>(), 4);
    EXPECT_TRUE(Has(done, "revive")) << "the first knock-out's heart button";
    EXPECT_TRUE(Has(done, "playground")) << "level 4's tutorial, from the menu to the built yard";
    fs::remove_all(dir);
}

}  // namespace
