// Every thrown object, played headless in turn on the checked-in throwing script: each one hurts
// the boss (the vortex only pulls), and once the stage has reloaded and the stuck shards have run
// out no shard is left in the tally.

#include "tests/e2e/ScriptedWeaponRun.h"

namespace {

using nlohmann::json;

class ThrownRun : public e2e::ScriptedWeaponRun {
protected:
    ThrownRun() : ScriptedWeaponRun(BRAKKEL_DATA_DIR "/scripts/thrown_swipes.json", "brakkel_thrown_") {}
};

TEST_P(ThrownRun, TheObjectActsOnTheBossAndLeavesNoShardBehind) {
    const std::string weapon = GetParam();
    const json report = Play(weapon);
    ASSERT_TRUE(report.contains("game")) << weapon;
    const json& game = report["game"];
    EXPECT_EQ(game["liveShards"].get<int>(), 0);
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
    const json& byWeapon = report["game"]["run"]["damageByWeapon"];
    ASSERT_TRUE(byWeapon.contains(weapon)) << byWeapon.dump();
    EXPECT_GT(byWeapon[weapon].get<double>(), 0.0);
}

INSTANTIATE_TEST_SUITE_P(TapObjects, ThrownTapRun, ::testing::Values("BalloonBomb", "PopBottles"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
