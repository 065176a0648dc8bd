// The piano, the speakers, the cauldron, the lantern, the sleigh, dark magic, the earth spell, the
// black hole, the rope line and the saucer played through the real executable on the checked-in
// scripts (data/scripts/summoned_stunts*.json, made by tools/gen_summoned_stunts_script.py) from the save
// that owns them: each is taken from its tab and used until it hurts the boss (the rope until it is
// drawn), then the rock fist knocks him out in the classroom and on the playground entered from the
// map. The report's summoned block shows what each one did, and his rig is whole at the end.
// In English and in Russian at 16:9, 4:3 and 21:9 the run leaves pictures of each at work in
// build/ (stunts_*.png).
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
#include "tests/e2e/SummonedScriptRun.h"
#include "tests/e2e_seed/SeedScene.h"
#include "tests/e2e_seed/SummonedSeed.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

class StuntsRun : public ::testing::Test {
protected:
    void SetUp() override {
        // A table's test is named NAME/ROW: one folder, not two.
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(name.begin(), name.end(), '/', '_');
        dir_ = fs::temp_directory_path() / ("brakkel_e2e_stunts_" + std::to_string(::getpid()) + "_" + name);
        fs::remove_all(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    /// The game block of a run of the script's copy for SHAPE ("", "_4x3", "_21x9") from a fresh
    /// seed in LANGUAGE; EXTRA goes to the command line.
    json Play(const std::string& shape, game::Language language, const std::string& extra = "") {
        const std::string script = std::string(BRAKKEL_DATA_DIR) + "/scripts/summoned_stunts" + shape + ".json";
        const json about = json::parse(e2e::ReadText(script))["about"];
        EXPECT_EQ(about["save"], "summoned");
        return e2e::PlaySummonedScript(dir_, script, about, language, extra);
    }

    static void ExpectEachDidItsWork(const json& game) {
        ASSERT_TRUE(game.is_object());
        EXPECT_EQ(game["scriptGaveUp"].get<int>(), 0) << "every wait held";
        const json& byWeapon = game["run"]["damageByWeapon"];
        for (const char* weapon : {"Piano", "PartySpeakers", "WitchCauldron", "ScaryLantern", "SantaSleigh", "DarkMagic",
                                   "EarthSpell", "UFOBlackHole", "UFO"}) {
            EXPECT_GT(byWeapon.value(weapon, 0.0), 0.0) << weapon << " " << byWeapon.dump();
        }
        const json& summoned = game["summoned"];
        for (const char* count : {"pianosLanded", "speakerBlasts", "cauldronCatches", "cauldronReleases", "lanternBursts",
                                  "sleighCrashes", "ufoAbductions", "beamBombs", "darkenings", "blackHolePulls",
                                  "ropeRedraws", "screenLaunches", "skyLaunches"}) {
            EXPECT_GE(summoned[count].get<int>(), 1) << count << " " << summoned.dump();
        }
        EXPECT_EQ(summoned["cauldronReleases"], summoned["cauldronCatches"]) << "every catch let him go";
        // Caught, shrunk, flown and beamed up: he is left with nothing of it.
        const json& rig = game["bossRig"];
        EXPECT_EQ(rig["kinematicParts"], 0) << rig.dump();
        EXPECT_EQ(rig["triggerParts"], 0);
        EXPECT_EQ(rig["rescaledParts"], 0);
        EXPECT_EQ(rig["busy"], false);
    }

    fs::path dir_;
};

TEST_F(StuntsRun, EachFromItsTabDoesItsWorkAndTheFistKnocksHimOutIndoorsAndOutdoors) {
    ExpectEachDidItsWork(Play("", game::Language::English));
}

struct Moment {
    const char* picture;
    const char* after;  // the first frame of this in the report
    int frames;         // how long after it (before it, when less than 0)
};

constexpr Moment kMoments[] = {
    {"piano", "pianosLanded", -12},        {"speaker", "speakerBlasts", 20},      {"cauldron", "cauldronCatches", 10},
    {"cauldron_torn", "cauldronReleases", 4}, {"lantern", "lanternBursts", 2},    {"sleigh", "sleighCrashes", -12},
    {"dark_magic", "darkenings", 6},       {"black_hole", "blackHolePulls", 90},  {"rope", "ropeRedraws", 60},
    {"saucer", "ufoAbductions", 40},       {"beam_bomb", "beamBombs", -4},        {"screen_hit", "screenLaunches", 100},
    {"sky", "skyLaunches", 40}};

struct Look {
    game::Language language;
    const char* languageName;  // as the report names it
    const char* shape;  // the script's copy
    const char* name;   // in the pictures' names
};

// The row's name, in the test's name as well.
void PrintTo(const Look& look, std::ostream* out) { *out << look.name; }

class StuntsPictures : public StuntsRun, public ::testing::WithParamInterface<Look> {};

// A first pass gives the frame of each one's first deed; the second, the same run on the same seed,
// takes its pictures a moment after each (build/stunts_LANGUAGE_SHAPE_*.png).
TEST_P(StuntsPictures, EachAtWork) {
    const Look& look = GetParam();
    const fs::path shots = fs::path(BRAKKEL_SOURCE_DIR) / "build";
    fs::create_directories(shots);
    const json first = Play(look.shape, look.language);
    ASSERT_TRUE(first.is_object());
    EXPECT_EQ(first["language"], look.languageName);
    ExpectEachDidItsWork(first);
    const json& frames = first["summoned"]["firstFrames"];
    const auto picture = [&](const Moment& moment) {
        return shots / ("stunts_" + std::string(look.name) + "_" + moment.picture + ".png");
    };
    std::string at;
    for (const Moment& moment : kMoments) {
        if (!frames.contains(moment.after)) continue;
        fs::remove(picture(moment));
        at += " --screenshot-at " + std::to_string(frames[moment.after].get<int>() + moment.frames) + ":" +
              picture(moment).string();
    }
    const json second = Play(look.shape, look.language, at);
    ASSERT_TRUE(second.is_object());
    EXPECT_EQ(second["summoned"]["firstFrames"], frames) << "the second pass is the first again";
    for (const Moment& moment : kMoments) {
        if (frames.contains(moment.after)) {
            EXPECT_TRUE(fs::exists(picture(moment))) << moment.picture;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryShape, StuntsPictures,
                         ::testing::Values(Look{game::Language::English, "English", "", "en_16x9"},
                                           Look{game::Language::English, "English", "_4x3", "en_4x3"},
                                           Look{game::Language::English, "English", "_21x9", "en_21x9"},
                                           Look{game::Language::Russian, "Russian", "", "ru_16x9"},
                                           Look{game::Language::Russian, "Russian", "_4x3", "ru_4x3"},
                                           Look{game::Language::Russian, "Russian", "_21x9", "ru_21x9"}),
                         [](const ::testing::TestParamInfo<Look>& info) { return std::string(info.param.name); });

}  // namespace
