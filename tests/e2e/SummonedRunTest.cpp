// The summoned creatures, vehicles and spells played through the real executable on the checked-in
// scripts (data/scripts/summoned_first.json and its 4:3 and 21:9 copies, made by
// tools/gen_summoned_script.py) from a save that owns them, at each script's screen shape: each is
// taken from its tab in the weapon menu and used until it hurts the boss, the tank is put away and
// taken again, and the report's summoned block shows what each one did. The same runs in Chinese
// leave pictures of each at work, and of the two tabs, in build/ (summoned_*.png).
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <ostream>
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

// The script of each screen shape, by the name its pictures carry.
struct SummonedShape {
    const char* name;
    const char* script;
};
constexpr SummonedShape kSummonedShapes[] = {{"16x9", "summoned_first.json"}, {"4x3", "summoned_first_4x3.json"},
                             {"21x9", "summoned_first_21x9.json"}};

void PrintTo(const SummonedShape& shape, std::ostream* out) { *out << shape.name; }

std::string SummonedScriptOf(const SummonedShape& shape) { return std::string(BRAKKEL_DATA_DIR "/scripts/") + shape.script; }
constexpr const char* kWeapons[] = {"Tank",         "SpinningTurret", "AutoTurret", "Shark",         "Dragon",
                                    "TeethToy",     "Hypnosis",       "SpinningTorch", "LiquidNitrogen"};

void ExpectEveryWeaponHurtTheBoss(const json& game) {
    EXPECT_EQ(game["scriptGaveUp"].get<int>(), 0) << "every wait held";
    const json& byWeapon = game["run"]["damageByWeapon"];
    for (const char* weapon : kWeapons) EXPECT_GT(byWeapon.value(weapon, 0.0), 0.0) << weapon << " " << byWeapon.dump();
}

class SummonedRun : public e2e::SeededScriptRun, public ::testing::WithParamInterface<SummonedShape> {
protected:
    SummonedRun() : SeededScriptRun(SummonedScriptOf(GetParam())) {}
};

TEST_P(SummonedRun, EachWeaponFromItsTabHurtsTheBossAndTheReportShowsWhatEachDid) {
    const json game = Play(" --size " + about_["size"].get<std::string>());
    ASSERT_TRUE(game.is_object());
    ExpectEveryWeaponHurtTheBoss(game);
    const json& summoned = game["summoned"];
    // The tank's five shells, its drive out with the magazine spent and its drive out when put
    // away; taken again, it came back and fired.
    EXPECT_GE(summoned["tankShots"].get<int>(), 6) << summoned.dump();
    EXPECT_GE(summoned["tankDrivesOut"].get<int>(), 2);
    EXPECT_GE(summoned["dragonFlights"].get<int>(), 1);
    EXPECT_GE(summoned["headSnatches"].get<int>(), 1) << "the dragon snatched the head dragged into it";
    EXPECT_GE(summoned["sharkLunges"].get<int>(), 1);
    EXPECT_GE(summoned["toyBites"].get<int>(), 1);
    EXPECT_GE(summoned["turretVolleys"].get<int>(), 1);
    const json& budget = summoned["turretBudget"];
    EXPECT_GT(budget["gathered"].get<double>(), 0.0);
    EXPECT_GT(budget["paid"].get<double>(), 0.0);
    EXPECT_LE(budget["paid"].get<double>(), budget["gathered"].get<double>()) << "never more paid than gathered";
    EXPECT_GE(budget["shortHits"].get<int>(), 0);
    EXPECT_GE(summoned["autoTurretBursts"].get<int>(), 1);
    EXPECT_GE(summoned["torchBurns"].get<int>(), 1);
    EXPECT_GE(summoned["hypnoses"].get<int>(), 1);
    EXPECT_GE(summoned["nitrogenDrops"].get<int>(), 1);
    const json& done = game["objectivesCompleted"];
    for (const int id : brakkel_seed::kSummonedObjectives) {
        EXPECT_NE(std::find(done.begin(), done.end(), id), done.end()) << "objective " << id << " " << done.dump();
    }
    EXPECT_EQ(game["hud"]["weaponSelectedFromMenu"], "Tank") << "the tank was taken again last";
}

INSTANTIATE_TEST_SUITE_P(EveryShape, SummonedRun, ::testing::ValuesIn(kSummonedShapes),
                         [](const ::testing::TestParamInfo<SummonedShape>& info) { return std::string("s") + info.param.name; });

// The runs in Chinese at every screen shape. A first pass gives the frame of each weapon's first
// deed; the second, the same run on the same seed, takes its pictures a moment after each.
class SummonedPictures : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("brakkel_e2e_summoned_" + std::to_string(::getpid()));
        fs::remove_all(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    /// The game block of a run of SCRIPT in Chinese; EXTRA goes to the command line.
    json Play(const std::string& script, const std::string& extra = "") {
        about_ = json::parse(e2e::ReadText(script))["about"];
        return e2e::PlaySummonedScript(dir_, script, about_, game::Language::ChineseSimplified, extra);
    }

    fs::path dir_;
    json about_;
};

struct Moment {
    const char* picture;
    const char* after;  // the first frame of this in the report
    int frames;         // how long after it
};

// The tabs are shot while the menu shows the row about to be taken: the dragon comes at its
// selection, the spell a few frames after.
constexpr Moment kMoments[] = {
    {"creatures_tab", "dragonFlights", -6}, {"magic_tab", "hypnosisCast", -16}, {"tank_firing", "tankShots", 2},
    {"dragon_head", "headSnatches", 40},    {"lunge", "sharkLunges", 15},       {"bite", "toyBites", 1},
    {"turrets", "turretVolleys", 10},       {"torch", "torchBurns", 5},         {"hypnotised", "hypnoses", 20},
    {"mist", "nitrogenDrops", 5}};

TEST_F(SummonedPictures, InChineseOnEveryScreenShapeEachWeaponAtWork) {
    const fs::path shots = fs::path(BRAKKEL_SOURCE_DIR) / "build";
    fs::create_directories(shots);
    for (const SummonedShape& shape : kSummonedShapes) {
        SCOPED_TRACE(shape.name);
        const json first = Play(SummonedScriptOf(shape));
        ASSERT_TRUE(first.is_object());
        EXPECT_EQ(first["language"], "ChineseSimplified");
        ExpectEveryWeaponHurtTheBoss(first);
        const json& frames = first["summoned"]["firstFrames"];
        std::string at;
        for (const Moment& moment : kMoments) {
            if (!frames.contains(moment.after)) {
                ADD_FAILURE() << moment.after << " " << frames.dump();
                continue;
            }
            const fs::path picture = shots / ("summoned_" + std::string(shape.name) + "_" + moment.picture + ".png");
            fs::remove(picture);
            at += " --screenshot-at " + std::to_string(frames[moment.after].get<int>() + moment.frames) + ":" +
                  picture.string();
        }
        const json second = Play(SummonedScriptOf(shape), at);
        ASSERT_TRUE(second.is_object());
        EXPECT_EQ(second["summoned"]["firstFrames"], frames) << "the second pass is the first again";
        for (const Moment& moment : kMoments) {
            if (!frames.contains(moment.after)) continue;
            EXPECT_TRUE(fs::exists(shots / ("summoned_" + std::string(shape.name) + "_" + moment.picture + ".png")))
                << moment.picture;
        }
    }
}

}  // namespace
