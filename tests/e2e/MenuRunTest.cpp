// The whole game on the checked-in menu script: a new game hears the greeting, takes the plank
// the intro points at, buys the lead pipe and takes it in hand through the menu (no --weapon),
// fights with it, takes the machete back through the menu, knocks the boss out, collects the
// dropped coins by touch, and the counter ends showing the model's coins.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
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

constexpr const char* kMenuScript = BRAKKEL_DATA_DIR "/scripts/menu_pipe.json";

using e2e::ReadJson;

TEST(MenuRun, WeaponsTakenThroughTheMenuKnockTheBossOutAndTheCounterEndsOnTheModelsCoins) {
    const fs::path dir = fs::temp_directory_path() / ("brakkel_e2e_menu_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const int frames = ReadJson(kMenuScript)["about"]["frames"].get<int>();
    const std::string command = std::string(BRAKKEL_EXE) + " --headless --log-level none --data " BRAKKEL_DATA_DIR +
                                " --seed 7 --start-time 2026-05-01T08:00:00Z --frames " + std::to_string(frames) +
                                " --save-dir " + (dir / "saves").string() + " --script " + kMenuScript + " --report " +
                                (dir / "report.json").string();
    const int raw = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0);
    const json game = ReadJson(dir / "report.json")["game"];
    const json& hud = game["hud"];
    EXPECT_EQ(hud["narratorSaid"][0], "IntroDragBoss");
    EXPECT_EQ(hud["menuOpens"], 2);
    EXPECT_EQ(hud["weaponsBought"], 3) << "the plank the intro asks for, the pipe, then the machete";
    EXPECT_TRUE(std::find(hud["tutorialsCompleted"].begin(), hud["tutorialsCompleted"].end(), "intro") !=
                hud["tutorialsCompleted"].end())
        << "the intro ran to its end with the plank";
    EXPECT_EQ(hud["weaponSelectedFromMenu"], "Machete");
    const json& run = game["run"];
    EXPECT_GT(run["damageByWeapon"]["Pipe"].get<double>(), 0.0) << "the pipe was in hand and fought";
    EXPECT_GT(run["damageByWeapon"]["Machete"].get<double>(), 0.0);
    EXPECT_EQ(run["knockOuts"], 1);
    EXPECT_GT(run["pickupsDropped"].get<int>(), 0);
    EXPECT_EQ(run["pickupsCollected"], run["pickupsDropped"]) << "every dropped coin collected by touch";
    EXPECT_EQ(hud["coinsShown"].get<int>(), static_cast<int>(game["coins"].get<double>()));
    fs::remove_all(dir);
}

}  // namespace
