// The diner and the candy shop played through the real executable from a save whose player stands
// in the classroom with both built, the diner's objectives on show, the grenade and the bear trap
// owned. The checked-in scripts (data/scripts/stage_fast_food*.json and stage_candy_shop*.json,
// made by tools/gen_fastfood_script.py) enter each from the world map and play its props, at 16:9,
// 4:3 and 21:9. The pictures are the scripts' shot entries, each taken once the report shows what
// it is of, left in build/ (stage_fast_food_*.png, stage_candy_shop_*.png).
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
#include "tests/e2e_seed/FastFoodSeed.h"
#include "tests/e2e_seed/SeedScene.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

class FastFoodCandyRun : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("brakkel_e2e_fastfood_" + std::to_string(::getpid()) + "_" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        shots_ = fs::current_path() / "build";
        fs::create_directories(shots_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    /// The game block of a run of SCRIPT's copy for SHAPE from a fresh seed in LANGUAGE, its
    /// shot entries' pictures written as SCRIPT_SHAPE[_ko]_NAME.png (those of an earlier run
    /// removed first, so each one found was taken by this run).
    json Play(const std::string& name, const std::string& shape, game::Language language = game::Language::English) {
        const std::string script = std::string(BRAKKEL_DATA_DIR) + "/scripts/" + name + shape + ".json";
        about_ = json::parse(e2e::ReadText(script))["about"];
        EXPECT_EQ(about_["save"], "fastfood");
        fs::remove_all(dir_ / "saves");
        brakkel_seed::SeedScene seed(dir_ / "saves", about_.value("startTime", "2026-05-01T08:00:00Z").c_str());
        brakkel_seed::SeedFastFood(seed.model());
        game::GameModel::language = language;
        seed.Save();
        game::GameModel::language = game::Language::English;
        const int frames = about_["frames"].get<int>();
        const std::string suffix = language == game::Language::Korean ? "_ko" : "";
        const std::string prefix = name + shape + suffix + "_";
        for (const std::string& picture : PicturesOf(name)) fs::remove(shots_ / (prefix + picture + ".png"));
        const std::string shots = " --shots " + (shots_ / prefix).string();
        const fs::path report = dir_ / "report.json";
        const std::string command = std::string(BRAKKEL_EXE) + " --headless --log-level none --data " BRAKKEL_DATA_DIR +
                                    " --seed " + std::to_string(about_["seed"].get<int>()) + " --start-time " +
                                    about_["startTime"].get<std::string>() + " --frames " +
                                    std::to_string(frames) + " --size " +
                                    about_["size"].get<std::string>() + " --save-dir " + (dir_ / "saves").string() +
                                    " --script " + script + " --report " + report.string() + shots + " --screenshot " +
                                    (shots_ / (name + shape + "_end" + suffix + ".png")).string();
        const int raw = std::system(command.c_str());
        EXPECT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0) << command;
        const std::string text = e2e::ReadText(report);
        return text.empty() ? json() : json::parse(text)["game"];
    }
    /// The pictures a stage's script takes: each of something its run shows.
    static std::vector<std::string> PicturesOf(const std::string& name) {
        if (name == "stage_fast_food") return {"open", "frying", "mouseLeaping", "fed", "caseBroken", "mouseTrapped"};
        return {"open", "shower", "gumballBurst", "bigCandySwung", "muzzo"};
    }
    /// Every picture of NAME's script at SHAPE was written.
    void ExpectPictures(const std::string& name, const std::string& shape, const std::string& suffix = "") const {
        for (const std::string& picture : PicturesOf(name)) {
            EXPECT_TRUE(fs::exists(shots_ / (name + shape + suffix + "_" + picture + ".png"))) << picture;
        }
    }
    static bool Completed(const json& game, int objective) {
        const json& done = game["objectivesCompleted"];
        return std::find(done.begin(), done.end(), objective) != done.end();
    }

    fs::path dir_, shots_;
    json about_;
};

TEST_F(FastFoodCandyRun, TheDinersPropsCompleteItsObjectivesOnEveryScreenShape) {
    for (const char* shape : {"", "_4x3", "_21x9"}) {
        SCOPED_TRACE(shape[0] != '\0' ? shape : "16:9");
        const json game = Play("stage_fast_food", shape);
        ASSERT_TRUE(game.is_object());
        EXPECT_EQ(game["scriptGaveUp"], 0);
        EXPECT_EQ(game["map"]["stageEntered"], "FastFood");
        // 13 a fry, 14 overfed until he bursts, 15 a slip on the fountain's cube, 19 a mouse let
        // loose, 21 the next one caught in a bear trap, 23 the case broken by grenades.
        for (const int objective : {13, 14, 15, 19, 21, 23}) EXPECT_TRUE(Completed(game, objective)) << objective;
        const json& diner = game["fastFood"];
        EXPECT_GE(diner["fries"].get<int>(), 1);
        EXPECT_GE(diner["mealsEaten"].get<int>(), 1);
        EXPECT_GE(diner["miceCaught"].get<int>(), 2) << "one for 19, one for the trap";
        EXPECT_GE(diner["mouseBites"].get<int>(), 1) << "it leaps over the boss on its way";
        EXPECT_EQ(diner["caseStage"], 3);
        for (const char* prop : {"DeepFryer", "DisplayCase", "MenuBoard", "SodaFountain", "MouseTile"}) {
            EXPECT_GE(game["propsHit"].value(prop, 0), 1) << prop;
        }
        ExpectPictures("stage_fast_food", shape);
    }
}

TEST_F(FastFoodCandyRun, TheCandyShopsPropsBombAndMuzzoPlayOnEveryScreenShape) {
    for (const char* shape : {"", "_4x3", "_21x9"}) {
        SCOPED_TRACE(shape[0] != '\0' ? shape : "16:9");
        const json game = Play("stage_candy_shop", shape);
        ASSERT_TRUE(game.is_object());
        EXPECT_EQ(game["scriptGaveUp"], 0);
        EXPECT_EQ(game["map"]["stageEntered"], "CandyShop");
        const json& shop = game["candyShop"];
        EXPECT_GE(shop["showers"].get<int>(), 1);
        EXPECT_EQ(shop["candiesDropped"], 15 * shop["showers"].get<int>());
        EXPECT_GE(shop["gumballHits"].get<int>(), 1);
        EXPECT_GE(shop["bigCandyBreaks"].get<int>(), 1);
        EXPECT_GE(shop["bombs"].get<int>(), 1);
        EXPECT_GE(shop["muzzoShows"].get<int>(), 1);
        EXPECT_GE(shop["muzzoHits"].get<int>(), 1);
        ExpectPictures("stage_candy_shop", shape);
    }
}

// Both stages in Korean at every shape, with all their pictures: the names and lines a player reads
// there, in the Korean table.
TEST_F(FastFoodCandyRun, BothStagesPlayInKoreanOnEveryScreenShape) {
    for (const char* shape : {"", "_4x3", "_21x9"}) {
        SCOPED_TRACE(shape[0] != '\0' ? shape : "16:9");
        for (const char* name : {"stage_fast_food", "stage_candy_shop"}) {
            SCOPED_TRACE(name);
            const json game = Play(name, shape, game::Language::Korean);
            ASSERT_TRUE(game.is_object());
            EXPECT_EQ(game["language"], "Korean");
            EXPECT_EQ(game["scriptGaveUp"], 0);
            ExpectPictures(name, shape, "_ko");
            EXPECT_EQ(game["map"]["stageEntered"], std::string(name) == "stage_fast_food" ? "FastFood" : "CandyShop");
        }
    }
}

}  // namespace
