// The haunted house played through the real executable from a save whose player stands in the
// classroom with the house built. The checked-in scripts (data/scripts/stage_haunted_house*.json,
// made by tools/gen_haunted_house_script.py) enter it from the world map, tap the bats off through
// the boss's head, wave the foam finger at the owl, shoot the witch down with the chain gun, tap
// the risen skeleton hand, hold the knocked-out boss and Quibbs in the coffin, hand a zombie hand a
// bottle and keep the boss over a zombie hand until it pulls him under, at 16:9, 4:3, 21:9 and 3:2.
// The pictures are left in build/ (haunted_house_*.png), in English and in Japanese.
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
#include "tests/e2e_seed/HauntedHouseSeed.h"
#include "tests/e2e_seed/SeedScene.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

/// The pictures the scripts ask for as they go: the house just open, a bat at the boss's head, the
/// owl laughing, a throw of the witch's on its way, the witch falling, the skeleton hand's fingers
/// flying, the boss come out a monster, a zombie hand taking the bottle, Quibbs come out of the
/// coffin, the boss pulled half under.
constexpr const char* kPictures[] = {"open",    "bat",     "owl",   "witch_throw", "witch_fall",
                                     "fingers", "monster", "drink", "creature",    "buried"};

class HauntedHouseRun : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("brakkel_e2e_haunted_" + std::to_string(::getpid()) + "_" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        shots_ = fs::current_path() / "build";
        fs::create_directories(shots_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    void Seed(game::Language language) {
        fs::remove_all(dir_ / "saves");
        brakkel_seed::SeedScene seed(dir_ / "saves", about_.value("startTime", "2026-05-01T08:00:00Z").c_str());
        brakkel_seed::SeedHauntedHouse(seed.model());
        game::GameModel::language = language;
        seed.Save();
        game::GameModel::language = game::Language::English;
    }
    /// The game block of a run of the script at SHAPE from a fresh seed in LANGUAGE, with the
    /// pictures the script asks for and one of the last frame; stopped at FRAMES (all when 0).
    json Play(const std::string& shape, game::Language language, int frames = 0) {
        const std::string script = std::string(BRAKKEL_DATA_DIR) + "/scripts/stage_haunted_house" + shape + ".json";
        about_ = json::parse(e2e::ReadText(script))["about"];
        Seed(language);
        if (frames <= 0) frames = about_["frames"].get<int>();
        const std::string suffix = language == game::Language::Japanese ? "_ja" : "";
        const std::string pictures = (shots_ / ("haunted_house" + shape + suffix + "_")).string();
        for (const char* name : kPictures) fs::remove(pictures + name + ".png");
        const fs::path report = dir_ / "report.json";
        const std::string command = std::string(BRAKKEL_EXE) + " --headless --log-level none --data " BRAKKEL_DATA_DIR +
                                    " --seed " + std::to_string(about_["seed"].get<int>()) + " --start-time " +
                                    about_["startTime"].get<std::string>() + " --frames " + std::to_string(frames) +
                                    " --size " + about_["size"].get<std::string>() + " --save-dir " +
                                    (dir_ / "saves").string() + " --script " + script + " --report " + report.string() +
                                    " --shots " + pictures + " --screenshot " + pictures + "end.png";
        const int raw = std::system(command.c_str());
        EXPECT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0) << command;
        const std::string text = e2e::ReadText(report);
        return text.empty() ? json() : json::parse(text)["game"];
    }
    static bool Completed(const json& game, int objective) {
        const json& done = game["objectivesCompleted"];
        return std::find(done.begin(), done.end(), objective) != done.end();
    }

    fs::path dir_, shots_;
    json about_;
};

TEST_F(HauntedHouseRun, EveryResidentAtWorkOnEveryScreenShape) {
    for (const char* shape : {"", "_4x3", "_21x9", "_3x2"}) {
        SCOPED_TRACE(shape[0] != '\0' ? shape : "16:9");
        const json game = Play(shape, game::Language::English);
        ASSERT_TRUE(game.is_object());
        EXPECT_EQ(game["scriptGaveUp"], 0);
        EXPECT_EQ(game["map"]["stageEntered"], "HauntedHouse");
        const json& house = game["hauntedHouse"];
        EXPECT_EQ(house["batFlights"], 3);
        EXPECT_GE(house["owlThrows"].get<int>(), 10);
        EXPECT_GE(house["owlLaughs"].get<int>(), 1);
        EXPECT_GE(house["witchThrows"].get<int>() + house["witchDrops"].get<int>(), 10);
        EXPECT_GE(house["witchShotDown"].get<int>(), 1) << "the gun that knocks the boss out may bring her down again";
        // What the owl and the witch threw goes again: a few pellets and throws of the last
        // seconds and the drops of the last minute, against some 140 thrown in the run.
        EXPECT_LE(house["liveThrown"].get<int>(), 25);
        for (const char* tally : {"fingersFired", "coffinMonsters", "coffinCreatures", "zombieSwipes", "zombiePulls", "drinksSnatched"}) {
            EXPECT_GE(house[tally].get<int>(), 1) << tally;
        }
        for (const char* prop : {"Bat", "Owl", "Witch", "SkeletonHand", "Coffin", "ZombieHand"}) {
            EXPECT_GE(game["propsHit"].value(prop, 0), 1) << prop;
        }
        EXPECT_TRUE(Completed(game, 40)) << "the knocked-out boss come out of the coffin a monster";
        EXPECT_TRUE(Completed(game, 54)) << "Quibbs held in the coffin";
        EXPECT_TRUE(Completed(game, 56)) << "the owl laughed at the foam finger";
        EXPECT_TRUE(Completed(game, 57)) << "a zombie hand snatched the bottle";
        EXPECT_TRUE(Completed(game, 65)) << "the witch shot down";
        EXPECT_LT(game["maxJointGap"].get<double>(), 0.02) << "the rig whole, also pulled under and in the coffin";
        for (const char* name : kPictures) {
            EXPECT_TRUE(fs::exists(shots_ / (std::string("haunted_house") + shape + "_" + name + ".png"))) << name;
        }
    }
}

TEST_F(HauntedHouseRun, TheWholeRunPlaysInJapaneseOnEveryScreenShape) {
    for (const char* shape : {"", "_4x3", "_21x9", "_3x2"}) {
        SCOPED_TRACE(shape[0] != '\0' ? shape : "16:9");
        const json game = Play(shape, game::Language::Japanese);
        ASSERT_TRUE(game.is_object());
        EXPECT_EQ(game["language"], "Japanese");
        EXPECT_EQ(game["scriptGaveUp"], 0);
        EXPECT_EQ(game["map"]["stageEntered"], "HauntedHouse");
        EXPECT_EQ(game["hauntedHouse"]["batFlights"], 3);
        for (const int objective : {40, 54, 56, 57, 65}) EXPECT_TRUE(Completed(game, objective)) << objective;
        for (const char* name : kPictures) {
            EXPECT_TRUE(fs::exists(shots_ / (std::string("haunted_house") + shape + "_ja_" + name + ".png"))) << name;
        }
    }
}

}  // namespace
