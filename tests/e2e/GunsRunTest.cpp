// The fifteen guns of the second round played through the real executable on the checked-in
// script (data/scripts/guns_touch_point.json, made by tools/gen_guns_script.py) from a save that
// owns them: each is taken from its tab in the weapon menu and fired at the touch point, and the
// report's guns block shows what each did. The same run at 16:9, 4:3 and 21:9 leaves pictures of
// each gun at work in build/ (guns_*.png), and one in Japanese of the open Guns tab.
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
#include "tests/e2e/SeededScriptRun.h"
#include "tests/e2e_seed/GunsSeed.h"
#include "tests/e2e_seed/SeedScene.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr const char* kGunsScript = BRAKKEL_DATA_DIR "/scripts/guns_touch_point.json";
// Every gun but the tesla bolt, which hurts nothing of its own: it shocks him (boltShocks).
constexpr const char* kHurting[] = {"Shotgun",    "IceGun",     "MirroredGun",    "NerfGun",
                                    "PortalGun",  "RocketLauncher", "WaterGun",   "SoundGun",
                                    "Spinfuser",  "TeslaGun",   "ToiletBrushLauncher", "Nutcracker",
                                    "PumpkinSeedGun", "VampireStakeGun"};

/// Every gun but the bolt hurt the boss, the bolt shocked him, and every wait of the script held.
void ExpectEveryGunAtWork(const json& game) {
    EXPECT_EQ(game["scriptGaveUp"].get<int>(), 0) << "every wait held";
    const json& byWeapon = game["run"]["damageByWeapon"];
    for (const char* weapon : kHurting) EXPECT_GT(byWeapon.value(weapon, 0.0), 0.0) << weapon << " " << byWeapon.dump();
    EXPECT_FALSE(byWeapon.contains("TeslaBolt")) << "the bolt only shocks";
    EXPECT_GE(game["guns"]["boltShocks"].get<int>(), 1);
}

class GunsTouchPointRun : public e2e::SeededScriptRun {
protected:
    GunsTouchPointRun() : SeededScriptRun(kGunsScript) {}
};

TEST_F(GunsTouchPointRun, EachGunFromItsTabDoesItsDeedAndTheReportCountsIt) {
    const json report = Play();
    ASSERT_TRUE(report.is_object());
    EXPECT_EQ(json::parse(e2e::ReadText(dir_ / "report.json"))["log"]["error"], 0) << "no error logged";
    ExpectEveryGunAtWork(report);
    const json& guns = report["guns"];
    EXPECT_GE(guns["reloadsByWeapon"].value("Shotgun", 0), 2) << "reloaded shell by shell, twice";
    for (const char* count :
         {"iceSpikes", "portalTeleports", "dartsDropped", "discBounces", "dirtyBrushes", "seedsEaten", "brainSpurts"}) {
        EXPECT_GE(guns[count].get<int>(), 1) << count;
    }
    EXPECT_LE(guns["stakesAliveMax"].get<int>(), 15) << "only the last fifteen stakes are kept";
    EXPECT_FALSE(guns["bossTinted"].get<bool>()) << "the water gun's tint is gone";
    const json& done = report["objectivesCompleted"];
    for (const int id : brakkel_seed::kGunsObjectives) {
        EXPECT_NE(std::find(done.begin(), done.end(), id), done.end()) << "objective " << id << " " << done.dump();
    }
    EXPECT_EQ(report["map"]["stageEntered"], "Playground") << "entered from the world map";
    EXPECT_EQ(report["stageName"], "Playground");
}

// The run in English at every screen shape (each on its own copy of the script) and in Japanese
// at 16:9. A first pass gives the frame of each gun's first hit (the bolt's first shock); the
// second, the same run on the same seed, takes its pictures a little after each.
class GunsPictures : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("brakkel_e2e_guns_" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        about_ = json::parse(e2e::ReadText(kGunsScript))["about"];
    }
    void TearDown() override { fs::remove_all(dir_); }

    json Play(game::Language language, const std::string& script, const std::string& extra = "") {
        const json about = json::parse(e2e::ReadText(script))["about"];
        fs::remove_all(dir_ / "saves");
        {
            brakkel_seed::SeedScene seed(dir_ / "saves", about_["startTime"].get<std::string>().c_str());
            brakkel_seed::SeedGuns(seed.model());
            game::GameModel::language = language;
            seed.Save();
            game::GameModel::language = game::Language::English;
        }
        const fs::path report = dir_ / "report.json";
        const std::string command = std::string(BRAKKEL_EXE) + " --headless --log-level none --data " BRAKKEL_DATA_DIR +
                                    " --seed " + std::to_string(about_["seed"].get<int>()) + " --start-time " +
                                    about_["startTime"].get<std::string>() + " --frames " +
                                    std::to_string(about["frames"].get<int>()) + " --weapon " +
                                    about_["weapon"].get<std::string>() + " --size " +
                                    about["size"].get<std::string>() + " --save-dir " + (dir_ / "saves").string() +
                                    " --script " + script + " --report " +
                                    report.string() + extra;
        const int raw = std::system(command.c_str());
        EXPECT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0) << command;
        const std::string text = e2e::ReadText(report);
        return text.empty() ? json() : json::parse(text)["game"];
    }

    fs::path dir_;
    json about_;
};

/// The first frame of each gun at work: its first hit, the bolt's first shock.
json FirstFrames(const json& game) {
    json frames = game["run"]["firstHitFrames"];
    if (game["guns"]["firstFrames"].contains("boltShocks")) frames["TeslaBolt"] = game["guns"]["firstFrames"]["boltShocks"];
    return frames;
}

TEST_F(GunsPictures, EachGunAtWorkOnEveryScreenShapeAndTheGunsTabInJapanese) {
    const fs::path shots = fs::path(BRAKKEL_SOURCE_DIR) / "build";
    fs::create_directories(shots);
    struct Shape {
        const char* name;
        const char* script;
        game::Language language;
    };
    for (const Shape& shape : {Shape{"16x9", kGunsScript, game::Language::English},
                               Shape{"4x3", BRAKKEL_DATA_DIR "/scripts/guns_touch_point_4x3.json", game::Language::English},
                               Shape{"21x9", BRAKKEL_DATA_DIR "/scripts/guns_touch_point_21x9.json", game::Language::English},
                               Shape{"16x9_ja", kGunsScript, game::Language::Japanese}}) {
        SCOPED_TRACE(shape.name);
        const json first = Play(shape.language, shape.script);
        ASSERT_TRUE(first.is_object());
        // The Japanese pass is there for the tab: its fight may take other turns (the boss's
        // lines differ), so only the English ones must see every gun at work.
        const bool japanese = shape.language == game::Language::Japanese;
        if (!japanese) {
            ExpectEveryGunAtWork(first);
        }
        const json frames = FirstFrames(first);
        ASSERT_TRUE(frames.contains("Shotgun")) << frames.dump();
        std::string at;
        const auto shoot = [&](const std::string& picture, int frame) {
            const fs::path file = shots / ("guns_" + std::string(shape.name) + "_" + picture + ".png");
            fs::remove(file);
            at += " --screenshot-at " + std::to_string(frame) + ":" + file.string();
            return file;
        };
        std::vector<fs::path> wanted;
        // The Guns tab is open, the shotgun's row about to be tapped, a little before its first hit.
        wanted.push_back(shoot("tab", frames["Shotgun"].get<int>() - 40));
        if (!japanese) {
            for (const auto& [weapon, frame] : frames.items()) wanted.push_back(shoot(weapon, frame.get<int>() + 6));
        }
        const json second = Play(shape.language, shape.script, at);
        ASSERT_TRUE(second.is_object());
        EXPECT_EQ(FirstFrames(second), frames) << "the second pass is the first again";
        for (const fs::path& file : wanted) EXPECT_TRUE(fs::exists(file)) << file;
        if (japanese) {
            EXPECT_EQ(second["language"], "Japanese");
        }
    }
}

}  // namespace
