// The hallway and the garage played through the real executable from a save whose player stands in
// the classroom with both built, the grenade and the chain gun owned. The checked-in scripts
// (data/scripts/stage_hallway*.json and stage_garage*.json, made by tools/gen_hallway_script.py
// and tools/gen_garage_script.py) enter each from the world map and play its props, at 16:9, 4:3
// and 21:9. The pictures are left in build/ (hallway_*.png, garage_*.png), in English and in Russian.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "game/state/GameModel.h"
#include "tests/e2e/ScriptedWeaponRun.h"
#include "tests/e2e_seed/HallwaySeed.h"
#include "tests/e2e_seed/SeedScene.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Play drives each run: it loads the script's `about` block into about_, seeds a save from it,
// starts the executable and hands back the report's game block. about_ holds the settings of the
// latest Play only.
class HallwayGarageRun : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test's name keep tests that run side by side out of each other's
        // saves and reports.
        dir_ = fs::temp_directory_path() / ("brakkel_e2e_hallway_" + std::to_string(::getpid()) + "_" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        // The pictures go under the working directory, not dir_, so TearDown leaves them in place.
        shots_ = fs::current_path() / "build";
        fs::create_directories(shots_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Reads about_, so Play must have loaded the script first. The old saves go before each
    // seeding, so nothing one run saved reaches the next. Both stages start from this same seed.
    void Seed(game::Language language) {
        fs::remove_all(dir_ / "saves");
        brakkel_seed::SeedScene seed(dir_ / "saves", about_.value("startTime", "2026-05-01T08:00:00Z").c_str());
        brakkel_seed::SeedHallway(seed.model());
        // The language is a static of GameModel, and the command line names none, so the save has
        // to carry it to the executable. It is set for Save alone and then put back to English, or
        // later seeds in this process would inherit it.
        game::GameModel::language = language;
        seed.Save();
        game::GameModel::language = game::Language::English;
    }
    /// The game block of a run of STAGE's script at SHAPE from a fresh seed in LANGUAGE, its
    /// pictures taken at the frames its `about` names (NAME_SHAPE_FRAME[_ru].png) and the run
    /// stopped at FRAMES (all of them when 0).
    json Play(const std::string& stage, const std::string& shape, game::Language language, int frames = 0) {
        // SHAPE is a file name suffix: "garage" with "_4x3" gives stage_garage_4x3.json, and an
        // empty one gives stage_garage.json, the 16:9 script.
        const std::string script = std::string(BRAKKEL_DATA_DIR) + "/scripts/stage_" + stage + shape + ".json";
        about_ = json::parse(e2e::ReadText(script))["about"];
        Seed(language);
        if (frames <= 0) frames = about_["frames"].get<int>();
        const std::string suffix = language == game::Language::Russian ? "_ru" : "";
        std::string shots;
        const json pictures = about_.value("shots", json::object());  // kept: items() refers into it
        for (const auto& [name, frame] : pictures.items()) {
            // A run of N frames is asked only for pictures at frames below N; later ones are left
            // out of the command.
            if (frame.get<int>() >= frames) continue;
            shots += " --screenshot-at " + std::to_string(frame.get<int>()) + ":" +
                     (shots_ / (stage + shape + "_" + name + suffix + ".png")).string();
        }
        const fs::path report = dir_ / "report.json";
        const std::string command = std::string(BRAKKEL_EXE) + " --headless --log-level none --data " BRAKKEL_DATA_DIR +
                                    " --seed " + std::to_string(about_["seed"].get<int>()) + " --start-time " +
                                    about_["startTime"].get<std::string>() + " --frames " + std::to_string(frames) +
                                    " --size " + about_["size"].get<std::string>() + " --save-dir " +
                                    (dir_ / "saves").string() + " --script " + script + " --report " + report.string() +
                                    shots + " --screenshot " + (shots_ / (stage + shape + "_end" + suffix + ".png")).string();
        const int raw = std::system(command.c_str());
        // std::system returns a wait status, so the exit code counts only once WIFEXITED holds. A
        // failure is recorded here and the report is still read.
        EXPECT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0) << command;
        const std::string text = e2e::ReadText(report);
        // An empty report becomes a null json, which the callers' is_object() assertion stops at
        // before they look up any key.
        return text.empty() ? json() : json::parse(text)["game"];
    }
    // GAME is const and its lookup cannot add a missing key, so call this only on a report known
    // to be an object with the list in it.
    static bool Completed(const json& game, int objective) {
        const json& done = game["objectivesCompleted"];
        return std::find(done.begin(), done.end(), objective) != done.end();
    }

    fs::path dir_, shots_;
    json about_;
};

TEST_F(HallwayGarageRun, TheHallwaysNerdKeyAndBellCompleteTheirObjectivesOnEveryScreenShape) {
    for (const char* shape : {"", "_4x3", "_21x9"}) {
        SCOPED_TRACE(shape[0] != '\0' ? shape : "16:9");
        const json game = Play("hallway", shape, game::Language::English);
        ASSERT_TRUE(game.is_object());
        EXPECT_EQ(game["scriptGaveUp"], 0);
        EXPECT_EQ(game["map"]["stageEntered"], "Hallway");
        EXPECT_EQ(game["weaponInHand"], "Grenade") << "taken from the menu's throwables";
        for (const int objective : {22, 24, 34}) EXPECT_TRUE(Completed(game, objective)) << objective;
        const json& hall = game["hallway"];
        EXPECT_GE(hall["nerdsSentAway"].get<int>(), 1);
        EXPECT_GE(hall["nerdBooms"].get<int>(), 1);
        EXPECT_EQ(hall["bellRings"], 1);
        EXPECT_GE(hall["doorThrows"].get<int>(), 1);
        EXPECT_GE(hall["fountainShots"].get<int>(), 1);
        EXPECT_EQ(hall["bellHung"], 1) << "saved";
        // This holds because each shape starts from a fresh save: were saves kept, two runs of 3
        // nerds each would end with 6 saved against 3 sent away.
        EXPECT_EQ(hall["nerdSavedCount"], hall["nerdsSentAway"]) << "saved, one a tap";
        EXPECT_GT(game["run"]["damageByWeapon"].value("WaterGun", 0.0), 0.0) << "the fountain's jet";
        for (const char* prop : {"Key", "Bell", "Nerd", "ClassroomDoor", "Fountain", "Locker"}) {
            // The default of 0 makes a prop that was never hit fail under its own name instead of
            // throwing on the missing key.
            EXPECT_GE(game["propsHit"].value(prop, 0), 1) << prop;
        }
        // The gap is measured in boss heights, so the limit is two hundredths of his height.
        EXPECT_LT(game["maxJointGap"].get<double>(), 0.02);
    }
}

TEST_F(HallwayGarageRun, TheCarIsWreckedSwappedAndDroppedOntoTheBossOnEveryScreenShape) {
    for (const char* shape : {"", "_4x3", "_21x9"}) {
        SCOPED_TRACE(shape[0] != '\0' ? shape : "16:9");
        const json game = Play("garage", shape, game::Language::English);
        ASSERT_TRUE(game.is_object());
        EXPECT_EQ(game["scriptGaveUp"], 0);
        EXPECT_EQ(game["map"]["stageEntered"], "Garage");
        EXPECT_EQ(game["weaponInHand"], "Grenade") << "the chain gun, then the grenade, from the weapon menu";
        const json& garage = game["garage"];
        EXPECT_GE(garage["carSteps"].get<int>(), 17) << "every part to its last level";
        EXPECT_GE(garage["carsWrecked"].get<int>(), 1);
        EXPECT_GE(garage["junkShed"].get<int>(), 1);
        EXPECT_GE(garage["liftSwaps"].get<int>(), 1);
        EXPECT_GE(garage["bossFlattened"].get<int>(), 1);
        // Read with the wreck and swap counts above: a car was wrecked during the run, yet the one
        // standing at the end is not.
        EXPECT_EQ(garage["wrecked"], false) << "the fresh car swapped in";
        EXPECT_GE(garage["headlightPushes"].get<int>(), 1);
        EXPECT_GT(game["run"]["damageByWeapon"].value("ChainGun", 0.0), 0.0);
        // Two separate tallies of the same hits must agree; a report without a "Car" entry counts
        // as 0.
        EXPECT_EQ(game["propsHit"].value("Car", 0), garage["carHits"]);
    }
}

// Both stages in Russian at every shape, up to their first pictures of action: the names and
// lines a player reads there, in the Russian table.
TEST_F(HallwayGarageRun, BothStagesPlayInRussianOnEveryScreenShape) {
    for (const char* shape : {"", "_4x3", "_21x9"}) {
        SCOPED_TRACE(shape[0] != '\0' ? shape : "16:9");
        for (const char* stage : {"hallway", "garage"}) {
            SCOPED_TRACE(stage);
            const std::string script = std::string(BRAKKEL_DATA_DIR) + "/scripts/stage_" + stage + shape + ".json";
            // Read here ahead of Play, which loads the script again itself, because the frame to
            // stop at has to be known before the run starts.
            const json shots = json::parse(e2e::ReadText(script))["about"]["shots"];
            int last = 0;
            for (const auto& [name, frame] : shots.items()) last = std::max(last, frame.get<int>());
            // One past the last picture, since Play drops pictures at or beyond its limit: with
            // the last at 900, a run of 901 frames still takes it. The script may be cut short by
            // this, so its objectives and waits are not checked here.
            const json game = Play(stage, shape, game::Language::Russian, last + 1);
            ASSERT_TRUE(game.is_object());
            EXPECT_EQ(game["language"], "Russian");
            // The std::string makes this compare text; two plain char pointers would compare
            // addresses.
            EXPECT_EQ(game["map"]["stageEntered"], std::string(stage) == "hallway" ? "Hallway" : "Garage");
            for (const auto& [name, frame] : shots.items()) {
                // The name must be put together just as Play does it, suffix last, as in
                // garage_4x3_NAME_ru.png.
                EXPECT_TRUE(fs::exists(shots_ / (std::string(stage) + shape + "_" + name + "_ru.png"))) << name;
            }
        }
    }
}

}  // namespace
