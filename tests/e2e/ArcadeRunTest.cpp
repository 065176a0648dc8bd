// The arcade played through the real executable from a save whose player stands in the classroom
// with the arcade built and its objectives on show: the checked-in scripts
// (data/scripts/stage_arcade*.json, made by tools/gen_arcade_script.py) enter it from the world
// map and pay every coin-operated machine at 16:9, 4:3 and 21:9, following the run report: the
// four machines played (35), the counter past 200 from a first visit's zero (36), three baskets in
// a row (37) and the pinball's dunk (38). The script's pictures of each moment are left in
// build/arcade*/ (the hall at open, the laser, a fireball, the moles and a hammer, a basket, the
// dunk, the boss hanging, a super fireball), in English and in Japanese (build/arcade*_ja/).
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/state/GameModel.h"
#include "tests/e2e/ScriptedWeaponRun.h"
#include "tests/e2e_seed/ArcadeSeed.h"
#include "tests/e2e_seed/SeedScene.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

class ArcadeRun : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("brakkel_e2e_arcade_" + std::to_string(::getpid()) + "_" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    void Seed(game::Language language) {
        fs::remove_all(dir_ / "saves");
        const std::string start = about_.value("startTime", "2026-05-01T08:00:00Z");
        brakkel_seed::SeedScene seed(dir_ / "saves", start.c_str());
        brakkel_seed::SeedArcade(seed.model());
        game::GameModel::language = language;
        seed.Save();
        game::GameModel::language = game::Language::English;
    }
    /// The game block of a run of SCRIPT's `about` from the seeded save; its pictures go to
    /// PICTURES (emptied first), its last frame's as end.png.
    json Play(const std::string& script, const fs::path& pictures) {
        about_ = json::parse(e2e::ReadText(script))["about"];
        fs::remove_all(pictures);
        fs::create_directories(pictures);
        const fs::path report = dir_ / "report.json";
        const std::string command = std::string(BRAKKEL_EXE) + " --headless --log-level none --data " BRAKKEL_DATA_DIR +
                                    " --seed " + std::to_string(about_["seed"].get<int>()) + " --start-time " +
                                    about_["startTime"].get<std::string>() + " --weapon " +
                                    about_["weapon"].get<std::string>() + " --frames " +
                                    std::to_string(about_["frames"].get<int>()) + " --size " +
                                    about_["size"].get<std::string>() + " --save-dir " + (dir_ / "saves").string() +
                                    " --script " + script + " --report " + report.string() + " --shots " +
                                    (pictures / "").string() + " --screenshot " + (pictures / "end.png").string();
        const int raw = std::system(command.c_str());
        EXPECT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0) << command;
        const std::string text = e2e::ReadText(report);
        return text.empty() ? json() : json::parse(text)["game"];
    }

    fs::path dir_;
    json about_;
};

TEST_F(ArcadeRun, EnteredFromTheMapEveryMachineIsPlayedOnEveryScreenShape) {
    const fs::path shots = fs::current_path() / "build";
    fs::create_directories(shots);
    for (const char* shape : {"", "_4x3", "_21x9"}) {
        SCOPED_TRACE(shape[0] != '\0' ? shape : "16:9");
        const std::string script = std::string(BRAKKEL_DATA_DIR) + "/scripts/stage_arcade" + shape + ".json";
        about_ = json::parse(e2e::ReadText(script))["about"];
        Seed(game::Language::English);
        const fs::path pictures = shots / ("arcade" + std::string(shape));
        const json game = Play(script, pictures);
        ASSERT_TRUE(game.is_object());
        EXPECT_EQ(game["scriptGaveUp"], 0);
        EXPECT_EQ(game["map"]["stageEntered"], "Arcade");
        EXPECT_EQ(game["stageName"], "Arcade");
        const json& done = game["objectivesCompleted"];
        for (const int id : {35, 36, 37, 38}) {
            EXPECT_NE(std::find(done.begin(), done.end(), id), done.end()) << "objective " << id;
        }
        const json& arcade = game["arcade"];
        EXPECT_EQ(arcade["machinesPlayed"], 4);
        EXPECT_GE(arcade["score"].get<int>(), 200);
        EXPECT_GE(arcade["fireballsSent"].get<int>(), 10) << "a game of ten, more at the hanging boss";
        EXPECT_GE(arcade["laserShots"].get<int>(), 3);
        EXPECT_GE(arcade["fireballHits"].get<int>(), 1) << "the boss put in the fireballs' way";
        EXPECT_GE(arcade["laserHits"].get<int>(), 1);
        EXPECT_GE(arcade["moleHits"].get<int>(), 1);
        EXPECT_GE(arcade["baskets"].get<int>(), 3);
        EXPECT_GE(arcade["flips"].get<int>(), 1);
        EXPECT_EQ(arcade["dunks"], 1);
        EXPECT_GE(arcade["hangs"].get<int>(), 1) << "the dunk hung him in the hoop";
        EXPECT_GE(arcade["superFireballs"].get<int>(), 1) << "a super fireball held him as he hung";
        for (const char* prop : {"FireballMachine", "FireButton", "LaserMachine", "LaserGun", "WhackTable",
                                 "PinballMachine", "FlipButton", "Basketball"}) {
            EXPECT_GT(game["propsHit"].value(prop, 0), 0) << prop;
        }
        for (const json& name : about_["pictures"]) {
            EXPECT_TRUE(fs::exists(pictures / (name.get<std::string>() + ".png"))) << name;
        }
    }
}

// The run in Japanese at every shape, its pictures taken at the same moments as the English ones:
// the hall, its counter and the boss's words beside the machines at work. Its lines are other
// ones, and so the fight's chances; the run still plays every machine to its objective.
TEST_F(ArcadeRun, TheArcadeIsPlayedInJapaneseOnEveryScreenShape) {
    const fs::path shots = fs::current_path() / "build";
    fs::create_directories(shots);
    for (const char* shape : {"", "_4x3", "_21x9"}) {
        SCOPED_TRACE(shape[0] != '\0' ? shape : "16:9");
        const std::string script = std::string(BRAKKEL_DATA_DIR) + "/scripts/stage_arcade" + shape + ".json";
        about_ = json::parse(e2e::ReadText(script))["about"];
        Seed(game::Language::Japanese);
        const fs::path pictures = shots / ("arcade" + std::string(shape) + "_ja");
        const json game = Play(script, pictures);
        ASSERT_TRUE(game.is_object());
        EXPECT_EQ(game["language"], "Japanese");
        EXPECT_EQ(game["map"]["stageEntered"], "Arcade");
        EXPECT_EQ(game["scriptGaveUp"], 0);
        const json& done = game["objectivesCompleted"];
        for (const int id : {35, 36, 37, 38}) {
            EXPECT_NE(std::find(done.begin(), done.end(), id), done.end()) << "objective " << id;
        }
        for (const json& name : about_["pictures"]) {
            EXPECT_TRUE(fs::exists(pictures / (name.get<std::string>() + ".png"))) << name;
        }
    }
}

}  // namespace
