// The swarms, creatures and spells played through the real executable on the checked-in scripts
// (data/scripts/summoned_creatures*.json, made by tools/gen_summoned_creatures_script.py) from the
// save that owns them: each taken from its tab and used until it hurts the boss, the cub fed
// dumbbells until it fires them back, the ice ball cast on a let-go fireball cluster until its
// lightning completes objective 64, the herd, the crow and the pendulum on the playground entered
// from the map. The same run in Japanese at 16:9, 4:3 and 21:9 leaves pictures of each at work in
// build/ (summoned_creatures_*.png).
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
#include "tests/e2e/SummonedScriptRun.h"
#include "tests/e2e_seed/SeedScene.h"
#include "tests/e2e_seed/SummonedSeed.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr const char* kScript = BRAKKEL_DATA_DIR "/scripts/summoned_creatures.json";

std::string ScriptFor(const std::string& shape) {
    return std::string(BRAKKEL_DATA_DIR) + "/scripts/summoned_creatures" + shape + ".json";
}
// The weapons by the name their damage is counted under (the flowers' petals as their own).
constexpr const char* kHurtBy[] = {"BeeSwarm", "FlowerPetals", "Quibbs",   "Bats",     "Cub",        "Fireball",
                                   "IceBall",  "Blizzard",     "HalloweenSkull", "TinySpiders", "Cupid", "Stampede",
                                   "DeliveryDrone", "TubeMan", "Crow",     "Pendulum"};

void ExpectEachHurtTheBoss(const json& game) {
    EXPECT_EQ(game["scriptGaveUp"].get<int>(), 0) << "every wait held";
    const json& byWeapon = game["run"]["damageByWeapon"];
    for (const char* weapon : kHurtBy) EXPECT_GT(byWeapon.value(weapon, 0.0), 0.0) << weapon << " " << byWeapon.dump();
}

// What each one did, as the report's summoned block counts it.
void ExpectEachDidItsWork(const json& game) {
    ExpectEachHurtTheBoss(game);
    const json& summoned = game["summoned"];
    for (const char* count : {"beesStung", "petalStings", "quibbsDizzy", "batWaves", "cubFlips", "cubVolleys",
                              "fireballsHurled", "iceBallsCharged", "blizzardStorms", "shardsStuck", "skullBites",
                              "spiderClings", "packagesDropped", "cupidArrowsStuck", "stampedeHits", "tubeManHits",
                              "crowPecks", "pendulumSweeps"}) {
        EXPECT_GE(summoned[count].get<int>(), 1) << count << " " << summoned.dump();
    }
    // A volley comes after a full bar and one meal more.
    EXPECT_GE(summoned["cubMeals"].get<int>(), 7 * summoned["cubVolleys"].get<int>()) << summoned.dump();
    const json& done = game["objectivesCompleted"];
    EXPECT_NE(std::find(done.begin(), done.end(), 64), done.end()) << "the lightning's objective " << done.dump();
}

class SummonedCreaturesRun : public e2e::SeededScriptRun {
protected:
    SummonedCreaturesRun() : SeededScriptRun(kScript) {}
};

TEST_F(SummonedCreaturesRun, EachFromItsTabHurtsTheBossAndTheReportShowsWhatEachDid) {
    const json game = Play();
    ASSERT_TRUE(game.is_object());
    ExpectEachDidItsWork(game);
    EXPECT_EQ(game["stageName"], "Playground") << "the last ones used on the playground";
}

class SummonedCreaturesPictures : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("brakkel_e2e_creatures_" + std::to_string(::getpid()));
        fs::remove_all(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    /// The game block of a run of the script's copy for SHAPE ("", "_4x3", "_21x9") in Japanese.
    json Play(const std::string& shape, const std::string& extra = "") {
        const std::string script = ScriptFor(shape);
        const json about = json::parse(e2e::ReadText(script))["about"];
        return e2e::PlaySummonedScript(dir_, script, about, game::Language::Japanese, extra);
    }

    fs::path dir_;
};

struct CreatureMoment {
    const char* picture;
    const char* after;  // the first frame of this in the report
    int frames;         // how long after it
};

constexpr CreatureMoment kCreatureMoments[] = {{"bees", "beesStung", 10},          {"petals", "petalStings", 5},
                               {"quibbs", "quibbsDizzy", 20},      {"bats", "batWaves", 50},
                               {"cub", "cubFlips", 5},             {"cub_meal", "cubMeals", 10},
                               {"cub_box", "cubVolleys", 40},
                               {"fireballs", "fireballsHurled", 5},
                               {"iceball", "iceBallsCharged", 10}, {"blizzard", "blizzardStorms", 30},
                               {"skull", "skullBites", 2},         {"spiders", "spiderClings", 10},
                               {"drone", "packagesDropped", 20},   {"cupid", "cupidArrowsStuck", 0},
                               {"stampede", "stampedeHits", 5}, {"tubeman", "tubeManHits", 0},
                               {"crow", "crowPecks", 0},           {"pendulum", "pendulumSweeps", 50}};

TEST_F(SummonedCreaturesPictures, InJapaneseOnEveryScreenShapeEachAtWork) {
    const fs::path shots = fs::path(BRAKKEL_SOURCE_DIR) / "build";
    fs::create_directories(shots);
    // Each shape plays its own copy of the script, its touches aimed at points the report gives.
    struct Shape {
        const char* name;
        const char* script;
    };
    for (const Shape& shape : {Shape{"16x9", ""}, {"4x3", "_4x3"}, {"21x9", "_21x9"}}) {
        SCOPED_TRACE(shape.name);
        const json first = Play(shape.script);
        ASSERT_TRUE(first.is_object());
        EXPECT_EQ(first["language"], "Japanese");
        ExpectEachDidItsWork(first);
        const json& frames = first["summoned"]["firstFrames"];
        std::string at;
        for (const CreatureMoment& moment : kCreatureMoments) {
            if (!frames.contains(moment.after)) {
                ADD_FAILURE() << moment.after << " never came " << frames.dump();
                continue;
            }
            const fs::path picture = shots / ("summoned_creatures_" + std::string(shape.name) + "_" + moment.picture + ".png");
            fs::remove(picture);
            at += " --screenshot-at " + std::to_string(frames[moment.after].get<int>() + moment.frames) + ":" +
                  picture.string();
        }
        const json second = Play(shape.script, at);
        ASSERT_TRUE(second.is_object());
        EXPECT_EQ(second["summoned"]["firstFrames"], frames) << "the second pass is the first again";
        for (const CreatureMoment& moment : kCreatureMoments) {
            const fs::path picture = shots / ("summoned_creatures_" + std::string(shape.name) + "_" + moment.picture + ".png");
            EXPECT_TRUE(!frames.contains(moment.after) || fs::exists(picture)) << picture;
        }
    }
}

}  // namespace
