// Every thrown object, played headless in turn on the checked-in throwing script: each one hurts
// the boss (the vortex only pulls him), and once the menu's reset has reloaded the stage no shard is
// left in the tally.

#include <filesystem>
#include <string>
#include <vector>

#include "game/state/GameModel.h"
#include "tests/e2e/HeardHits.h"
#include "tests/e2e/ScriptedWeaponRun.h"
#include "tests/e2e/SeededScriptRun.h"
#include "tests/e2e_seed/SeedScene.h"
#include "tests/e2e_seed/ThrownRestSeed.h"
#include "tests/services/LoopbackHttpServer.h"

namespace {

using nlohmann::json;

// The scripts end on the menu's reset, which takes every shard along with the stage. A run whose
// reset missed its button reloads nothing, and a tally of 0 then only says the shards ran out; the
// script's last wait gives up unless the tally is 0 within a second of the reload.
void ExpectReloadedWithNoShardLeft(const json& game, const std::string& what) {
    EXPECT_EQ(game["stageResets"].get<int>(), 1) << what << ": the menu's reset reloaded the stage";
    EXPECT_EQ(game["scriptGaveUp"].get<int>(), 0) << what;
    EXPECT_EQ(game["liveShards"].get<int>(), 0) << what;
}

class ThrownRun : public e2e::ScriptedWeaponRun {
protected:
    ThrownRun() : ScriptedWeaponRun(BRAKKEL_DATA_DIR "/scripts/thrown_swipes.json", "brakkel_thrown_") {}
};

TEST_P(ThrownRun, TheObjectActsOnTheBossAndLeavesNoShardBehind) {
    const std::string weapon = GetParam();
    const json report = Play(weapon);
    ASSERT_TRUE(report.contains("game")) << weapon;
    const json& game = report["game"];
    ExpectReloadedWithNoShardLeft(game, weapon);
    if (weapon == "Banana") {
        EXPECT_GE(game["thrownParts"]["peelSlips"].get<int>(), 1) << "the boss slips on a peel";
    }
    if (weapon == "Vortex" || weapon == "VortexGrenade") {
        EXPECT_GE(game["vortices"]["bossPartsPulled"].get<int>(), 1) << "a vortex pulls the boss";
    }
    if (weapon == "Vortex") return;  // its burst pushes; it deals no damage of its own
    const json& byWeapon = game["run"]["damageByWeapon"];
    ASSERT_TRUE(byWeapon.contains(weapon)) << byWeapon.dump();
    EXPECT_GT(byWeapon[weapon].get<double>(), 0.0);
}

INSTANTIATE_TEST_SUITE_P(EveryObject, ThrownRun,
                         ::testing::Values("Plates", "MingVase", "LiquorBottles", "Molotov", "Banana", "FastFoodIceCube",
                                           "Grenade", "CartoonBomb", "PumpkinGrenade", "RandomGrenade", "VortexGrenade",
                                           "Vortex", "LightBulbs", "Stickers", "Dumbbell", "Teapot"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

// The objects placed by a tap beside the boss's head and touched again there a moment later (the
// balloon bomb pops; the pop bottle, dropped on him, hurts him) on their own script.
class ThrownTapRun : public e2e::ScriptedWeaponRun {
protected:
    ThrownTapRun() : ScriptedWeaponRun(BRAKKEL_DATA_DIR "/scripts/thrown_taps.json", "brakkel_thrown_taps_") {}
};

TEST_P(ThrownTapRun, TheObjectGoesOffBesideTheBoss) {
    const std::string weapon = GetParam();
    const json report = Play(weapon);
    ASSERT_TRUE(report.contains("game")) << weapon;
    ExpectReloadedWithNoShardLeft(report["game"], weapon);
    const json& byWeapon = report["game"]["run"]["damageByWeapon"];
    ASSERT_TRUE(byWeapon.contains(weapon)) << byWeapon.dump();
    EXPECT_GT(byWeapon[weapon].get<double>(), 0.0);
}

INSTANTIATE_TEST_SUITE_P(TapObjects, ThrownTapRun, ::testing::Values("BalloonBomb", "PopBottles"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

// The pinata on its own script: hung over the boss, knocked by him as he is swung under it, burst,
// and its candy raining on him. A picture of the burst is left in build/thrown_pinata_burst.png.
class ThrownPinataRun : public e2e::ScriptedWeaponRun {
protected:
    ThrownPinataRun() : ScriptedWeaponRun(BRAKKEL_DATA_DIR "/scripts/thrown_pinata.json", "brakkel_thrown_pinata_") {}
};

TEST_P(ThrownPinataRun, ItHangsIsKnockedBurstsAndItsCandyHurts) {
    const std::string shot = (std::filesystem::path(BRAKKEL_SOURCE_DIR) / "build" / "thrown_pinata_burst.png").string();
    const json report = Play(GetParam(), " --screenshot-at 180:" + shot);
    ASSERT_TRUE(report.contains("game"));
    const json& pinatas = report["game"]["pinatas"];
    EXPECT_GE(pinatas["hung"].get<int>(), 1) << pinatas.dump();
    EXPECT_GE(pinatas["knocks"].get<int>(), 1) << pinatas.dump();
    EXPECT_EQ(pinatas["bursts"].get<int>(), 1) << pinatas.dump();
    EXPECT_GE(pinatas["candyHits"].get<int>(), 1) << pinatas.dump();
    EXPECT_GT(report["game"]["run"]["damageByWeapon"].value("Pinata", 0.0), 0.0);
}

INSTANTIATE_TEST_SUITE_P(Pinata, ThrownPinataRun, ::testing::Values("Pinata"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

// The light bulbs on their own script: a split bulb thrown at the boss leaves its two halves, and
// a half dragged into him sticks in his body.
class ThrownBulbRun : public e2e::ScriptedWeaponRun {
protected:
    ThrownBulbRun() : ScriptedWeaponRun(BRAKKEL_DATA_DIR "/scripts/thrown_bulbs.json", "brakkel_thrown_bulbs_") {}
};

TEST_P(ThrownBulbRun, AHalfOfABrokenBulbSticksInTheBoss) {
    const json report = Play(GetParam());
    ASSERT_TRUE(report.contains("game"));
    const json& game = report["game"];
    EXPECT_GE(game["thrownParts"]["bulbHalvesStuck"].get<int>(), 1) << game["thrownParts"].dump();
    EXPECT_GT(game["run"]["damageByWeapon"].value("LightBulbs", 0.0), 0.0);
    ExpectReloadedWithNoShardLeft(game, "bulbs");
}

INSTANTIATE_TEST_SUITE_P(Bulbs, ThrownBulbRun, ::testing::Values("LightBulbs"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

// The breakables thrown by a player past the blood level: a local server turns blood on, and the
// same run hurts the boss more than without it, as the released shards fly and stab; shards are
// about as the menu is opened for the reset, and none is left once it has reloaded the stage.
// Pictures of shards in flight are left in build/ (thrown_shards_*.png).
class ThrownShardRun : public ThrownRun {};

TEST_P(ThrownShardRun, ShardsFlyHurtAndNoneIsLeftAfterTheReload) {
    const std::string weapon = GetParam();
    const json plain = Play(weapon);
    brakkel_test::LoopbackHttpServer server;
    server.Script("/check", {200, R"({"serverDate": "2026-05-01T08:00:00Z"})"});
    server.Script("/vars/ios/2.8/vars.json",
                  {200, R"({"serverVarsVersion": "shards", "bloodLevel": 0, "unrealisticMode": false, "goreEnabled": true})"});
    const std::filesystem::path shots = std::filesystem::path(BRAKKEL_SOURCE_DIR) / "build";
    const std::string extra = " --server " + server.Url("") + " --screenshot-at 116:" +
                              (shots / ("thrown_shards_" + weapon + "_a.png")).string() + " --screenshot-at 118:" +
                              (shots / ("thrown_shards_" + weapon + "_b.png")).string();
    std::filesystem::remove_all(dir_ / "saves");
    const json atReset = Play(weapon, " --server " + server.Url(""), About()["resetAt"].get<int>());
    std::filesystem::remove_all(dir_ / "saves");
    const json bloody = Play(weapon, extra);
    ASSERT_TRUE(plain.contains("game") && atReset.contains("game") && bloody.contains("game")) << weapon;
    EXPECT_GT(atReset["game"]["liveShards"].get<int>(), 0) << "shards are about when the reset is tapped";
    ExpectReloadedWithNoShardLeft(bloody["game"], weapon);
    const double without = plain["game"]["run"]["damageByWeapon"].value(weapon, 0.0);
    const double with = bloody["game"]["run"]["damageByWeapon"].value(weapon, 0.0);
    EXPECT_GT(with, without) << "the shards hurt no one";
}

INSTANTIATE_TEST_SUITE_P(Breakables, ThrownShardRun, ::testing::Values("Plates", "LightBulbs"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

// Every object in one run from a save that owns them all, each taken through the weapon menu as a
// player takes it (the stage's ice cube, which has no row, in hand at the start), with blood on so
// that the breakables leave shards: each object hurts the boss, the vortex is taken and thrown
// (it only pulls him, as the vortex grenade's vortices do), the stage is reloaded from the menu while shards are about, and none is left.
class ThrownEveryObjectRun : public e2e::SeededScriptRun {
protected:
    ThrownEveryObjectRun() : SeededScriptRun(BRAKKEL_DATA_DIR "/scripts/thrown_every_object.json") {}
};

TEST_F(ThrownEveryObjectRun, EachObjectActsOnTheBossAndTheReloadLeavesNoShard) {
    brakkel_test::LoopbackHttpServer server;
    server.Script("/check", {200, R"({"serverDate": "2026-05-01T08:00:00Z"})"});
    server.Script("/vars/ios/2.8/vars.json",
                  {200, R"({"serverVarsVersion": "shards", "bloodLevel": 0, "unrealisticMode": false, "goreEnabled": true})"});
    const std::string mix = (dir_ / "every_object.wav").string();
    const nlohmann::json game = Play(" --server " + server.Url("") + " --audio-out " + mix);
    ASSERT_TRUE(game.is_object());
    // Every wait held: each row was on show and taken, each object's touches ended on its first
    // hurt, and shards were about when the reset was tapped.
    EXPECT_EQ(game["scriptGaveUp"].get<int>(), 0);
    const json& byWeapon = game["run"]["damageByWeapon"];
    for (const char* weapon :
         {"FastFoodIceCube", "Dumbbell", "Banana", "Plates", "PopBottles", "LiquorBottles", "MingVase", "Grenade",
          "LightBulbs", "Teapot", "BalloonBomb", "Pinata", "Stickers", "PumpkinGrenade", "RandomGrenade", "CartoonBomb",
          "VortexGrenade", "Molotov"}) {
        EXPECT_GT(byWeapon.value(weapon, 0.0), 0.0) << weapon << " " << byWeapon.dump();
    }
    EXPECT_GE(game["vortices"]["bossPartsPulled"].get<int>(), 1) << "the vortices pull the boss";
    EXPECT_EQ(game["hud"]["weaponSelectedFromMenu"], "Molotov") << "the last object was taken from the menu";
    ExpectReloadedWithNoShardLeft(game, "every object");
    // Every hit of every object is heard, a knock too soft to break a breakable included.
    e2e::ExpectEveryHitHeard(game, mix);
}

// The rest of the family in one run at each screen shape (the script's copies aim at the report's
// points), each taken from the weapon menu of a save that owns them and used once the narrator's
// tip for it has gone, until the report shows it at work: mines dropped one on another link into
// a tower before he steps on them, the traps, bombs and snacks hurt him, the chips bring zits and a chocolate box's
// blast bursts one, the balloon ties on, the hydrant's jet catches him for a ride (woken by a heart
// when it wore him out first), the statue (from the Magic tab) drops on him; then the menu's reset.
// A picture of each deed is left in build/ (thrown_rest*_NAME.png).
class ThrownRestRun : public e2e::SeededScriptRun, public ::testing::WithParamInterface<const char*> {
protected:
    ThrownRestRun() : SeededScriptRun(std::string(BRAKKEL_DATA_DIR "/scripts/thrown_rest") + GetParam() + ".json") {}
};

TEST_P(ThrownRestRun, EachObjectFromTheMenuDoesItsDeedAndTheBossKeepsTrackOfHisZits) {
    // The script's pictures, each taken once the report shows its moment; those of an earlier run
    // are removed first, so each one found was taken by this one.
    const std::vector<std::string> pictures = {"throwablesTab", "mineTower", "minesArmed", "trapHold",    "bombsStuck",  "chargesGoingOff",
                                               "droppings",  "burningTree", "zitsBursting", "hydrantRide",
                                               "balloonLift", "snowballs",  "statue"};
    const std::filesystem::path shots = std::filesystem::path(BRAKKEL_SOURCE_DIR) / "build";
    const std::string prefix = (shots / ("thrown_rest" + std::string(GetParam()) + "_")).string();
    std::filesystem::create_directories(shots);
    for (const std::string& picture : pictures) std::filesystem::remove(prefix + picture + ".png");
    const nlohmann::json game = Play(" --size " + about_["size"].get<std::string>() + " --shots " + prefix);
    ASSERT_TRUE(game.is_object());
    for (const std::string& picture : pictures) EXPECT_TRUE(std::filesystem::exists(prefix + picture + ".png")) << picture;
    EXPECT_EQ(game["scriptGaveUp"].get<int>(), 0) << "every row was taken and every object did its deed";
    const json& byWeapon = game["run"]["damageByWeapon"];
    for (const char* weapon : {"Landmine", "Chocolate", "BearTrap", "Egg", "Caltrops", "StickyBomb", "C4", "ChocolateBox",
                               "ChristmasTree", "PotatoChips", "FireHydrant", "Football", "SnowmanBomb", "GiantBuddha"}) {
        EXPECT_GT(byWeapon.value(weapon, 0.0), 0.0) << weapon << " " << byWeapon.dump();
    }
    const json& parts = game["thrownParts"];
    for (const char* deed : {"bombsStuck", "minesArmed", "chargesDetonated", "trapHolds", "chipsEaten", "zitsMade",
                             "zitsBlasted", "balloonsTied", "hydrantRides"}) {
        EXPECT_GE(parts.value(deed, 0), 1) << deed << " " << parts.dump();
    }
    EXPECT_EQ(parts["zitsListed"], parts["zitsOnFace"]) << "the boss's list holds the zits on his face";
    EXPECT_EQ(game["hud"]["weaponSelectedFromMenu"], "GiantBuddha") << "the last object was taken from the menu";
    EXPECT_EQ(game["stageResets"].get<int>(), 1) << "the menu's reset reloaded the stage";
}

// The same run from the same player in Russian, up to the menu open on the thrown tab: the picture
// of its rows shows the names in the Russian table (build/thrown_rest*_ru_throwablesTab.png).
TEST_P(ThrownRestRun, TheThrownTabShowsInRussian) {
    std::filesystem::remove_all(dir_ / "saves");
    {
        brakkel_seed::SeedScene seed(dir_ / "saves", about_["startTime"].get<std::string>().c_str());
        brakkel_seed::SeedThrownRest(seed.model());
        game::GameModel::language = game::Language::Russian;
        seed.Save();
        game::GameModel::language = game::Language::English;
    }
    const std::filesystem::path shots = std::filesystem::path(BRAKKEL_SOURCE_DIR) / "build";
    const std::string prefix = (shots / ("thrown_rest" + std::string(GetParam()) + "_ru_")).string();
    std::filesystem::create_directories(shots);
    std::filesystem::remove(prefix + "throwablesTab.png");
    const nlohmann::json game =
        Play(" --size " + about_["size"].get<std::string>() + " --shots " + prefix + " --frames 900");
    ASSERT_TRUE(game.is_object());
    EXPECT_EQ(game["language"], "Russian");
    EXPECT_TRUE(std::filesystem::exists(prefix + "throwablesTab.png")) << "the tab's picture";
}

INSTANTIATE_TEST_SUITE_P(EveryShape, ThrownRestRun, ::testing::Values("", "_4x3", "_21x9"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             const std::string suffix = info.param;
                             return suffix.empty() ? std::string("Wide16x9") : "Shape" + suffix.substr(1);
                         });

}  // namespace
