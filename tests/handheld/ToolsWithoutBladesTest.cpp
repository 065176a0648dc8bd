// The auger, taser, bike pump and badger: what hurts only while held, the auger's bit fading,
// the taser's reactions by level, the pump taking the head after a second of contact, and the
// badger's claws and walk.
#include "engine/physics/FixedJoint.h"
#include "engine/render/SpriteRenderer.h"
#include "game/weapons/handheld/AugerWeaponScript.h"
#include "game/weapons/handheld/BadgerLegWeaponScript.h"
#include "game/weapons/handheld/BadgerWeaponScript.h"
#include "game/weapons/handheld/BikePumpWeaponScript.h"
#include "game/weapons/handheld/TaserWeaponScript.h"
#include "tests/handheld/HandheldFixture.h"

namespace game::testing {
namespace {

using engine::Vector3;

// Each test builds one tool beside a boss, calls the tool's drag and contact handlers itself and
// compares the boss's health or the tool's joints before and after. OnDragBegin and OnDragEnd
// switch the held state on which the harm depends. Waits are chosen to fall just before or just
// after a cool-down, a fade or a contact time, so changing one of those times in a tool means
// changing the waits here. The badger tests build on the same base and add the legs and claws.
class ToolsWithoutBladesTest : public HandheldFixture {
protected:
    static float Alpha(const engine::Ref<engine::GameObject>& bit) {
        return bit->GetComponent<engine::SpriteRenderer>()->color.a;
    }
};

TEST_F(ToolsWithoutBladesTest, TheAugerHurtsOnSteadyContactOnlyWhileHeldAndFastEnough) {
    BossScript& boss = StillBoss();
    auto& auger = Tool<AugerWeaponScript>("Auger", -1.0f, -1.0f);
    Step();
    const auto drills = [&](float sqrSpeed) {
        const float before = boss.currentHP;
        // The speed is set anew before each contact and given squared: 4 is refused and 9 is
        // enough, so the limit lies between them.
        SetSpeed(auger, sqrSpeed);
        auger.OnCollisionStay(Touch(boss.body->gameObject(), {3.0f, 0.0f, 0.0f}));
        return boss.currentHP < before;
    };
    EXPECT_FALSE(drills(9.0f)) << "a lying auger";
    auger.OnDragBegin();
    EXPECT_FALSE(drills(4.0f)) << "too slow";
    EXPECT_TRUE(drills(9.0f));
    EXPECT_FALSE(drills(9.0f)) << "the cool-down";
    // Just past the half-second cool-down.
    StepSeconds(0.52f);
    EXPECT_TRUE(drills(9.0f)) << "every moment of contact is a new contact";
    auger.OnDragEnd();
    // The hit above started another cool-down, and this wait outlasts it. The refusal that follows
    // therefore comes from the release, not from a cool-down still running.
    StepSeconds(0.6f);
    EXPECT_FALSE(drills(9.0f)) << "the cool-down that ran at the release does not open hits again";
}

TEST_F(ToolsWithoutBladesTest, HeldTheAugersBitsFadeIntoEachOtherEveryFifthOfASecond) {
    auto& auger = Tool<AugerWeaponScript>("Auger");
    // The loop goes over the addresses of the two references, so that it can fill the auger's own
    // fields.
    for (auto* bit : {&auger.drillBitA, &auger.drillBitB}) {
        engine::GameObject& sprite = Child(auger.gameObject(), "Bit");
        sprite.AddComponent<engine::SpriteRenderer>();
        *bit = &sprite;
    }
    Step();
    auger.OnDragBegin();
    // A fade lasts 0.2 s, so both bits are half visible at 0.1 s.
    StepSeconds(0.1f);
    EXPECT_NEAR(Alpha(auger.drillBitA), 0.5f, 0.15f);
    EXPECT_NEAR(Alpha(auger.drillBitB), 0.5f, 0.15f);
    // This is 0.18 s into the drag, when the first fade is nine tenths done: about 0.9 and 0.1,
    // which the tolerance of 0.15 accepts as 1 and 0.
    StepSeconds(0.08f);
    EXPECT_NEAR(Alpha(auger.drillBitA), 1.0f, 0.15f) << "the first fade brings bit A in";
    EXPECT_NEAR(Alpha(auger.drillBitB), 0.0f, 0.15f);
    // At 0.38 s the second fade is as far along as the first one was at 0.18 s, with the bits
    // swapped.
    StepSeconds(0.2f);
    EXPECT_TRUE(auger.showsSecondBit);
    EXPECT_NEAR(Alpha(auger.drillBitA), 0.0f, 0.15f) << "the next one brings bit B back";
    EXPECT_NEAR(Alpha(auger.drillBitB), 1.0f, 0.15f);
    StepSeconds(0.2f);
    EXPECT_FALSE(auger.showsSecondBit) << "and so on while held";
}

TEST_F(ToolsWithoutBladesTest, TheTaserShocksOnlyWhenHeldAndFastAndElectrifiesMoreOftenUpgraded) {
    struct Roll {
        int roll;
        int level;
        bool electrifies;
    };
    // The rolls sit on both sides of each limit: at level 0 a roll below 15 electrifies (14 does,
    // 15 doesn't), at level 1 a roll below 30 (29 does, 30 doesn't).
    for (const Roll r : {Roll{1, 0, true}, Roll{14, 0, true}, Roll{15, 0, false}, Roll{29, 1, true}, Roll{30, 1, false},
                         Roll{99, 1, false}}) {
        EXPECT_EQ(TaserWeaponScript::Electrifies(r.roll, r.level), r.electrifies) << r.roll << " " << r.level;
    }
    BossScript& boss = StillBoss();
    auto& taser = Tool<TaserWeaponScript>("Taser", -1.0f, -1.0f);
    Step();
    const auto shocks = [&](float sqrSpeed) {
        const float before = boss.currentHP;
        SetSpeed(taser, sqrSpeed);
        taser.OnCollisionEnter(Touch(boss.head->gameObject()));
        return boss.currentHP < before;
    };
    EXPECT_FALSE(shocks(9.0f)) << "lying";
    taser.OnDragBegin();
    EXPECT_FALSE(shocks(4.0f)) << "too slow";
    EXPECT_TRUE(shocks(9.0f));
    // No time has passed since the hit above, so speed and hold are still right and only the
    // cool-down can refuse.
    EXPECT_FALSE(shocks(9.0f)) << "the cool-down";
}

TEST_F(ToolsWithoutBladesTest, ASecondOfContactPutsTheHeadOnThePumpWhateverPartWasTouched) {
    BossScript& boss = StillBoss();
    BodyPart* foot = StillPart(boss, "LeftFoot", BodyPartType::LeftFoot, {0.2f, -0.4f, -0.5f});
    auto& pump = Tool<BikePumpWeaponScript>("Pump", -1.0f, -1.0f);
    pump.nozzle = &Child(pump.gameObject(), "Nozzle", {0.0f, 0.3f, 0.0f});
    Step();
    const auto joints = [&] { return pump.gameObject().GetComponents<engine::FixedJoint>().size(); };
    pump.OnCollisionEnter(Touch(foot->gameObject()));
    // Longer than the second of contact that a held pump needs, so only the missing hold explains
    // the empty result.
    StepSeconds(1.1f);
    EXPECT_EQ(joints(), 0u) << "a lying pump takes nothing";

    pump.OnDragBegin();
    pump.OnCollisionEnter(Touch(foot->gameObject()));
    StepSeconds(0.8f);
    // The exit must cancel the count: 0.8 s before it and 0.4 s after it add up to 1.2 s, which
    // would otherwise be enough.
    pump.OnCollisionExit(Touch(foot->gameObject()));
    StepSeconds(0.4f);
    EXPECT_EQ(joints(), 0u) << "the contact broke before the second was up";

    pump.OnCollisionEnter(Touch(foot->gameObject()));
    const float before = boss.currentHP;
    StepSeconds(1.1f);
    // An assertion that stops the test, because the lines below read through pump.joint.
    ASSERT_EQ(joints(), 1u);
    EXPECT_FLOAT_EQ(boss.currentHP, before) << "the pump does no damage";
    // The foot was touched, but the joint must hold the head.
    EXPECT_EQ(pump.joint->connectedBody.Get(), boss.head->GetComponent<engine::Rigidbody>());
    EXPECT_FLOAT_EQ(pump.joint->breakForce, BikePumpWeaponScript::kBreakForce);
    const Vector3 nozzle = pump.nozzle->transform().position();
    // The head is moved onto the nozzle, not merely joined from where it was.
    EXPECT_NEAR(boss.head->transform().position().x, nozzle.x, 1e-3f);
    EXPECT_NEAR(boss.head->transform().position().y, nozzle.y, 1e-3f);

    // Calling the attachment directly skips the second of contact, so this checks its own guard
    // against a second joint.
    pump.AttachBoss(boss.body->gameObject());
    EXPECT_EQ(joints(), 1u) << "no second part while one is held";
}

TEST_F(ToolsWithoutBladesTest, AKnockedOutBossIsNeverTakenByThePump) {
    BossScript& boss = StillBoss();
    auto& pump = Tool<BikePumpWeaponScript>("Pump", -1.0f, -1.0f);
    pump.nozzle = &Child(pump.gameObject(), "Nozzle", {0.0f, 0.3f, 0.0f});
    Step();
    pump.OnDragBegin();
    pump.OnCollisionEnter(Touch(boss.body->gameObject()));
    // The boss is knocked out after the contact began, so the pump has to look at his state when
    // the second is up, not only at the first touch.
    boss.bossState = BossState::KnockedOut;
    StepSeconds(1.1f);
    EXPECT_TRUE(pump.gameObject().GetComponents<engine::FixedJoint>().empty());
}

// Builds a badger by hand with four legs, each carrying a claw that has its own scratch script.
// The badger switches the claws' colliders on and off with the hold, while each claw deals its
// damage from its own trigger handler.
class BadgerTest : public ToolsWithoutBladesTest {
protected:
    BadgerWeaponScript& Badger(float x) {
        auto& badger = Tool<BadgerWeaponScript>("Badger", x, -1.0f);
        badger.body = &badger.gameObject();
        badger.gameObject().AddComponent<engine::SpriteRenderer>();
        struct Leg {
            // Pointers to the badger's fields, so that the loop below can assign them.
            engine::Ref<engine::GameObject>* leg;
            engine::Ref<engine::GameObject>* claw;
            bool right;
        };
        for (const Leg l : {Leg{&badger.leftFrontLeg, &badger.leftFrontClaw, false}, Leg{&badger.leftBackLeg, &badger.leftBackClaw, false},
                            Leg{&badger.rightFrontLeg, &badger.rightFrontClaw, true}, Leg{&badger.rightBackLeg, &badger.rightBackClaw, true}}) {
            engine::GameObject& leg = Child(badger.gameObject(), "Leg", {0.0f, -0.05f, 0.0f});
            engine::GameObject& claw = Child(leg, "Claw", {0.0f, -0.1f, 0.0f});
            auto* collider = claw.AddComponent<engine::BoxCollider>();
            collider->isTrigger = true;
            // Claws start switched off, so the tests can tell that the hold is what enables them.
            collider->enabled = false;
            auto* scratch = claw.AddComponent<BadgerLegWeaponScript>();
            scratch->damage = {3.0f, 3.0f};
            scratch->lifetime = 0.0f;
            *l.leg = &leg;
            *l.claw = &claw;
            // The badger starts out walking toward -x and shows its left legs, so the right pair
            // begins hidden.
            if (l.right) leg.SetActive(false);
        }
        return badger;
    }
};

TEST_F(BadgerTest, ItsClawsScratchOnlyWhileItIsHeldAndTwiceASecondAtMost) {
    BossScript& boss = StillBoss();
    auto& badger = Badger(-0.5f);
    badger.walkForce = 0;  // stays on this side
    Step();
    auto* claw = badger.leftFrontClaw->GetComponent<BadgerLegWeaponScript>();
    EXPECT_FALSE(badger.leftFrontClaw->GetComponent<engine::Collider>()->enabled);
    badger.OnDragBegin();
    // The right claws hang on hidden legs, and their colliders must be enabled all the same.
    for (const auto* each : {&badger.leftFrontClaw, &badger.leftBackClaw, &badger.rightFrontClaw, &badger.rightBackClaw}) {
        EXPECT_TRUE((*each)->GetComponent<engine::Collider>()->enabled);
    }
    const auto scratches = [&] {
        const float before = boss.currentHP;
        claw->OnTriggerStay(*boss.body->GetComponent<engine::Collider>());
        return boss.currentHP < before;
    };
    EXPECT_TRUE(scratches());
    EXPECT_FALSE(scratches());
    // Two scratches a second means a half-second cool-down, which this wait just outlasts.
    StepSeconds(0.52f);
    EXPECT_TRUE(scratches());
    badger.OnDragEnd();
    EXPECT_FALSE(badger.leftFrontClaw->GetComponent<engine::Collider>()->enabled);
    EXPECT_FLOAT_EQ(badger.frontLegAngle, 0.0f);
}

TEST_F(BadgerTest, ItTurnsBackOnlyAtTheSideItWalksToward) {
    auto& badger = Badger(0.0f);
    Step();
    ASSERT_EQ(badger.walkDirection, -1);
    // The badger is walking toward -x, so being past the +x side must not turn it; only the
    // position at -1.3 below does.
    badger.transform().SetPosition({1.3f, -1.0f, -0.5f});
    Step();
    EXPECT_EQ(badger.walkDirection, -1) << "thrown past the far side it keeps walking";
    badger.transform().SetPosition({-1.3f, -1.0f, -0.5f});
    Step();
    EXPECT_EQ(badger.walkDirection, 1);
    EXPECT_LT(badger.bodySprite->scale.x, 0.0f) << "mirrored";
    // Turning also swaps the visible legs: the right pair appears and the left pair is hidden.
    EXPECT_TRUE(badger.rightFrontLeg->activeSelf());
    EXPECT_FALSE(badger.leftFrontLeg->activeSelf());
    badger.transform().SetPosition({1.3f, -1.0f, -0.5f});
    Step();
    EXPECT_EQ(badger.walkDirection, -1);
    EXPECT_GT(badger.bodySprite->scale.x, 0.0f);
}

TEST_F(BadgerTest, LeftAloneItStepsAtEveryTurnOfItsBackLegs) {
    auto& badger = Badger(0.0f);
    Step();
    auto* body = badger.GetComponent<engine::Rigidbody>();
    // Back legs at 2 degrees a frame between -40 and 40: the first turn after 20 frames, then every 40.
    Step(19);
    EXPECT_NEAR(body->velocity().x, 0.0f, 1e-3f);
    // These two frames take in the 20th, when 20 times 2 degrees reaches the 40-degree limit and
    // the turn gives the step.
    Step(2);
    EXPECT_LT(body->velocity().x, -0.5f) << "a step toward -x";
    EXPECT_FLOAT_EQ(std::fabs(badger.backLegSwingSpeed), 2.0f);
    // The swing is positive after the first turn, so the legs started out toward -40.
    EXPECT_GT(badger.backLegSwingSpeed, 0.0f) << "the back legs swing back";
}

}  // namespace
}  // namespace game::testing
