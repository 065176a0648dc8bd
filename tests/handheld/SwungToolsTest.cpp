// Swung tools: the crowbar's push train and its grab; the hand axe's chop, handle and blood.
#include "engine/physics/RigidbodyConstraints.h"
#include "game/weapons/handheld/BladeBlood.h"
#include "game/weapons/handheld/CrowbarMeleeWeaponScript.h"
#include "game/weapons/handheld/HandAxeWeaponScript.h"
#include "game/weapons/handheld/MacheteWeaponScript.h"
#include "tests/handheld/HandheldFixture.h"

namespace game::testing {
namespace {

// Strikes the boss with swung tools by passing hand-made contacts to OnCollisionEnter, then reads
// damage, cool-down and remaining pushes. The crowbar's train of pushes depends on the tool's own
// speed, whereas the axe's chop depends on the relative speed in the contact. Pushes are spent as
// the scene steps, one per step. Tests that strike repeatedly clear the cool-down themselves, so
// that an earlier hit does not decide the next result.
class SwungToolsTest : public HandheldFixture {
protected:
    // Takes the square of the speed because the tools' limits are squared too: 50 means a speed of
    // about 7.07 along x.
    static void SetSpeed(WeaponScript& weapon, float sqrSpeed) {
        weapon.GetComponent<engine::Rigidbody>()->SetVelocity({std::sqrt(sqrSpeed), 0.0f, 0.0f});
    }
};

TEST_F(SwungToolsTest, OnlyAHardCrowbarHitStartsAFullPushTrain) {
    BossScript& boss = StillBoss(100000.0f);
    auto& crowbar = Tool<CrowbarMeleeWeaponScript>("Crowbar");
    Step();
    struct Case {
        float ownSqrSpeed;
        float pulses;
    };
    // The limit is inclusive: a squared speed of 49 starts nothing, and 50 starts the full ten
    // pushes.
    for (const Case c : {Case{49.0f, 0.0f}, Case{50.0f, 10.0f}}) {
        crowbar.pulsesLeft = 0.0f;
        crowbar.isHitCoolingDown = false;
        SetSpeed(crowbar, c.ownSqrSpeed);
        crowbar.OnCollisionEnter(Touch(boss.body->gameObject()));
        EXPECT_FLOAT_EQ(crowbar.pulsesLeft, c.pulses) << c.ownSqrSpeed;
    }
    // One push a step, alternating, until the ten are spent; a new hard hit starts over.
    crowbar.pulseDirection = 1;
    Step();
    EXPECT_FLOAT_EQ(crowbar.pulsesLeft, 9.0f);
    EXPECT_EQ(crowbar.pulseDirection, -1);
    // Twelve steps are more than the nine pushes left, so this also shows that the count stops at
    // zero.
    Step(12);
    EXPECT_FLOAT_EQ(crowbar.pulsesLeft, 0.0f);
    SetSpeed(crowbar, 60.0f);
    crowbar.OnCollisionEnter(Touch(boss.head->gameObject()));
    EXPECT_FLOAT_EQ(crowbar.pulsesLeft, 10.0f);
}

TEST_F(SwungToolsTest, TheCrowbarsPushesAlternateAndFade) {
    BossScript& boss = MakeBoss(100000.0f);  // free parts: the pushes move them
    auto& crowbar = Tool<CrowbarMeleeWeaponScript>("Crowbar");
    Step();
    SetSpeed(crowbar, 60.0f);
    crowbar.OnCollisionEnter(Touch(boss.body->gameObject()));
    const auto* body = boss.body->GetComponent<engine::Rigidbody>();
    std::vector<float> speeds;
    for (int i = 0; i < 4; ++i) {
        Step();
        // Speed is sampled after each step, so the four values show two pushes forward and two
        // back.
        speeds.push_back(body->velocity().x);
    }
    const float peak = *std::max_element(speeds.begin(), speeds.end());
    EXPECT_GT(peak, 1.0f) << "the first push moves the body";
    EXPECT_LT(speeds.back(), peak) << "the next push pulls it back, weaker";
    // Forward and backward pushes do not cancel out because they fade. With strengths of 10, 9, 8
    // and 7, for example, the sum after four is 10 - 9 + 8 - 7 = 2, still forward.
    EXPECT_GT(speeds.back(), 0.0f) << "each push is weaker than the last";
}

TEST_F(SwungToolsTest, AGrabbedCrowbarIsHeldInThePlane) {
    auto& crowbar = Tool<CrowbarMeleeWeaponScript>("Crowbar");
    Step();
    crowbar.OnDragBegin();
    EXPECT_TRUE(crowbar.isDragging);
    EXPECT_EQ(static_cast<int>(crowbar.GetComponent<engine::Rigidbody>()->constraints),
              SwordActionMeleeWeaponScript::kHeldConstraints);
}

TEST_F(SwungToolsTest, TheAxeChopsOnRelativeSpeedNeverWithItsHandleAndHasNoPushTrain) {
    BossScript& boss = StillBoss(100000.0f);
    auto& axe = Tool<HandAxeWeaponScript>("HandAxe");
    // The axe recognises its handle by this object name, so the child has to carry exactly that
    // constant.
    engine::GameObject& handle = scene_->CreateGameObject(std::string(MacheteWeaponScript::kNonHittingPartName));
    handle.transform().SetParent(&axe.transform(), false);
    auto* handleCollider = handle.AddComponent<engine::BoxCollider>();
    Step();
    struct Case {
        float relativeSqrSpeed;
        bool withHandle;
        bool damages;
        bool coolsDown;
    };
    // A relative squared speed of 4.9 does nothing and 5 chops. With the handle, even 400 does no
    // damage, yet the contact still starts the cool-down.
    for (const Case c : {Case{4.9f, false, false, false}, Case{5.0f, false, true, true}, Case{400.0f, true, false, true}}) {
        axe.isHitCoolingDown = false;
        // The axe's own speed is kept high in all cases, so the differing results can only come
        // from the relative speed and the handle. It would also be enough for a crowbar's push
        // train, which the axe must not start.
        SetSpeed(axe, 100.0f);
        engine::Collision contact = Touch(boss.body->gameObject(), {std::sqrt(c.relativeSqrSpeed), 0, 0});
        if (c.withHandle) contact.contacts.front().thisCollider = handleCollider;
        const float before = boss.currentHP;
        axe.OnCollisionEnter(contact);
        // The margin of 1 keeps small changes in health from being taken for a chop.
        EXPECT_EQ(boss.currentHP < before - 1.0f, c.damages) << c.relativeSqrSpeed;
        EXPECT_EQ(axe.isHitCoolingDown, c.coolsDown) << c.relativeSqrSpeed;
        EXPECT_FLOAT_EQ(axe.pulsesLeft, 0.0f);
    }
}

TEST_F(SwungToolsTest, TheThirdChopAlwaysBloodiesTheAxe) {
    BossScript& boss = StillBoss(100000.0f);
    auto& axe = Tool<HandAxeWeaponScript>("HandAxe");
    engine::GameObject& blood = scene_->CreatePrefab("BloodOverlay");
    blood.AddComponent<engine::SpriteRenderer>();
    axe.bloodPrefab = &blood;
    Step();
    for (int i = 0; i < 3; ++i) {
        axe.isHitCoolingDown = false;
        // A relative speed of 5 is 25 when squared, well over the limit of 5, so all three
        // contacts are chops.
        axe.OnCollisionEnter(Touch(boss.body->gameObject(), {5.0f, 0, 0}));
    }
    EXPECT_NE(BladeBlood::Find(axe.transform()), nullptr);
    // Blood may already appear at an earlier chop; the third makes it certain and starts the count
    // again from zero.
    EXPECT_EQ(axe.hitCount, 0) << "the certain stage resets the count";
}

}  // namespace
}  // namespace game::testing
