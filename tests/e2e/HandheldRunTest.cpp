// Every held weapon of the swung, charged, chainsaw and boxer families, played headless in turn
// on the checked-in swing script: each deals damage to the boss and the boss's rig stays whole.

#include "tests/e2e/ScriptedWeaponRun.h"

namespace {

using nlohmann::json;

/// The run's report shows WEAPON's damage and a rig that held together.
void ExpectHurtAndWhole(const json& report, const std::string& weapon) {
    ASSERT_TRUE(report.contains("game")) << weapon;
    const json& game = report["game"];
    const json& byWeapon = game["run"]["damageByWeapon"];
    ASSERT_TRUE(byWeapon.contains(weapon)) << byWeapon.dump();
    EXPECT_GT(byWeapon[weapon].get<double>(), 0.0);
    EXPECT_LT(game["maxJointGap"].get<double>(), 0.02) << "in boss heights";
}

class HandheldRun : public e2e::ScriptedWeaponRun {
protected:
    HandheldRun() : ScriptedWeaponRun(BRAKKEL_DATA_DIR "/scripts/handheld_swings.json", "brakkel_handheld_") {}
};

TEST_P(HandheldRun, TheWeaponHurtsTheBossAndTheRigHolds) {
    ExpectHurtAndWhole(Play(GetParam()), GetParam());
}

INSTANTIATE_TEST_SUITE_P(EveryWeapon, HandheldRun,
                         ::testing::Values("Chainsaw", "Crowbar", "HandAxe", "Menorah", "ArabianKnife", "Flowers", "Boxer", "HeroSword", "ScytheSword", "EnergySword", "VikingSword",
                                           "ChainsawLauncher", "GrappleChainsaw", "Auger", "Badger", "Taser",
                                           "PumpkinBoxer", "Pitchfork"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

// Tools that act while held still: tapped in, picked up, held a reach from the boss and then pressed
// on its head. The blunderbuss shoots; the grapple chainsaw's hook takes hold of a part; the bike
// pump hurts nobody but takes the head onto its nozzle. The rig stays whole throughout.
class HandheldHoldRun : public e2e::ScriptedWeaponRun {
protected:
    HandheldHoldRun() : ScriptedWeaponRun(BRAKKEL_DATA_DIR "/scripts/handheld_hold.json", "brakkel_hold_") {}
};

TEST_P(HandheldHoldRun, TheRigHoldsAndTheToolDoesItsWork) {
    const std::string weapon = GetParam();
    const json report = Play(weapon);
    ASSERT_TRUE(report.contains("game")) << weapon;
    const json& game = report["game"];
    EXPECT_LT(game["maxJointGap"].get<double>(), 0.02) << "in boss heights";
    if (weapon == "BikePump") {
        EXPECT_GT(game["toolHolds"]["pumpHeads"].get<int>(), 0) << "the head is taken onto the nozzle";
        return;
    }
    if (weapon == "GrappleChainsaw") {
        EXPECT_GT(game["toolHolds"]["hookedParts"].get<int>(), 0) << "the hook takes hold";
    }
    const json& byWeapon = game["run"]["damageByWeapon"];
    ASSERT_TRUE(byWeapon.contains(GetParam())) << byWeapon.dump();
    EXPECT_GT(byWeapon[GetParam()].get<double>(), 0.0);
}

INSTANTIATE_TEST_SUITE_P(HeldStill, HandheldHoldRun, ::testing::Values("Blunderbuss", "BikePump", "GrappleChainsaw"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

// Tools that catch the boss: picked up and jabbed into the body from either side, then lifted
// with whatever they hold and let go. The pitchfork stabs the body and carries it.
class HandheldStabRun : public e2e::ScriptedWeaponRun {
protected:
    HandheldStabRun() : ScriptedWeaponRun(BRAKKEL_DATA_DIR "/scripts/handheld_stab.json", "brakkel_stab_") {}
};

TEST_P(HandheldStabRun, TheWeaponHurtsTheBossAndTheRigHolds) {
    ExpectHurtAndWhole(Play(GetParam()), GetParam());
}

INSTANTIATE_TEST_SUITE_P(Jabbed, HandheldStabRun, ::testing::Values("Pitchfork"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
