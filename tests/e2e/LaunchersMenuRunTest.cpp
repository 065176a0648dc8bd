// The launchers, vehicles and strikes from the sky played through the real executable from a
// save whose player owns all fourteen: the checked-in script (data/scripts/launchers_menu.json,
// made by tools/gen_launchers_script.py) takes each from its tab of the weapon menu and uses it on
// the boss, calls and taps the rocket truck, taps the naughty-or-nice panel until a burning
// present completes its objective, and goes to the playground by the map for the rain of arrows
// and the mortar; at 16:9, 4:3 and 21:9, one case each so they run side by side. The script asks
// for a picture of each weapon at work once it has hurt him: build/launchers_menu<shape>_<weapon>.png,
// with the end picture build/launchers_menu<shape>_end.png.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/base/EnumInfo.h"
#include "tests/e2e/ScriptedWeaponRun.h"
#include "tests/e2e_seed/LaunchersSeed.h"
#include "tests/e2e_seed/SeedScene.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

class LaunchersMenuRun : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("brakkel_e2e_launchers_" + std::to_string(::getpid()) + GetParam());
        fs::remove_all(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    fs::path dir_;
};

TEST_P(LaunchersMenuRun, EveryLauncherFromItsTabHurtsTheBossAndEachSequencePlaysThrough) {
    const std::string shape = GetParam();
    const std::string script = std::string(BRAKKEL_DATA_DIR) + "/scripts/launchers_menu" + shape + ".json";
    const json about = json::parse(e2e::ReadText(script))["about"];
    {
        brakkel_seed::SeedScene seed(dir_ / "saves", about["startTime"].get<std::string>().c_str());
        brakkel_seed::SeedLaunchers(seed.model());
        seed.Save();
    }
    const fs::path shots = fs::current_path() / "build";
    fs::create_directories(shots);
    const fs::path report = dir_ / "report.json";
    const std::string pictures = (shots / ("launchers_menu" + shape + "_")).string();
    for (const game::WeaponID weapon : brakkel_seed::kLaunchers) fs::remove(pictures + std::string(engine::EnumName(weapon)) + ".png");
    const std::string command = std::string(BRAKKEL_EXE) + " --headless --log-level none --data " BRAKKEL_DATA_DIR +
                                " --seed " + std::to_string(about["seed"].get<int>()) + " --start-time " +
                                about["startTime"].get<std::string>() + " --frames " +
                                std::to_string(about["frames"].get<int>()) + " --size " + about["size"].get<std::string>() +
                                " --save-dir " + (dir_ / "saves").string() + " --script " + script + " --report " +
                                report.string() + " --shots " + pictures + " --screenshot " + pictures + "end.png";
    const int raw = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0) << command;
    const json full = json::parse(e2e::ReadText(report));
    const json& game = full["game"];
    EXPECT_EQ(full["log"]["error"], 0);
    EXPECT_EQ(game["scriptGaveUp"], 0);
    for (const game::WeaponID weapon : brakkel_seed::kLaunchers) {
        const std::string name(engine::EnumName(weapon));
        EXPECT_GT(game["run"]["damageByWeapon"].value(name, 0.0), 0.0) << name;
        EXPECT_TRUE(fs::exists(pictures + name + ".png")) << "a picture of it at work";
    }
    const json& launchers = game["launchers"];
    EXPECT_GE(launchers["nukeBlasts"].get<int>(), 8);
    EXPECT_GE(launchers["vehicleVisits"].get<int>(), 2);
    for (const char* count : {"partsPinned", "presentsStuck", "splats", "arrowsStuck", "juniorBalls", "needleBlasts"}) {
        EXPECT_GE(launchers[count].get<int>(), 1) << count;
    }
    EXPECT_EQ(launchers["pinsHeld"], 0) << "every pin let go";
    EXPECT_EQ(launchers["flashAlpha"], 0.0) << "the screen is not left white";
    bool burnt = false;
    for (const json& id : game["objectivesCompleted"]) burnt = burnt || id == brakkel_seed::kBurningObjective;
    EXPECT_TRUE(burnt) << game["objectivesCompleted"].dump();
    EXPECT_EQ(game["map"]["stageEntered"], "Playground");
}

INSTANTIATE_TEST_SUITE_P(Shapes, LaunchersMenuRun, ::testing::Values("", "_4x3", "_21x9"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return info.param[0] == '\0' ? std::string("Wide") : std::string(info.param + 1);
                         });

}  // namespace
