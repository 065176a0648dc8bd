// The fire hydrant: its pop, the jet that hurts, catches and rockets the boss off, the hold and
// the ride ending cleanly however they end, and the balancing objective.
#include "engine/physics/Collider.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleEmitter.h"
#include "game/boss/BodyPart.h"
#include "game/boss/BossScript.h"
#include "game/play/StageHandler.h"
#include "game/play/StageScript.h"
#include "game/state/StageID.h"
#include "game/weapons/thrown/FireHydrantRocketScript.h"
#include "game/weapons/thrown/FireHydrantTriggerBoxWeaponScript.h"
#include "game/weapons/thrown/FireHydrantWeaponScript.h"
#include "tests/thrown/ThrownFixture.h"

namespace game::testing {
namespace {

using engine::GameObject;
using engine::Vector3;

// Runs the hydrant against a boss whose parts are kinematic, calling the jet's trigger methods and
// the hydrant's collision method by hand. Enough stay hits make a hold joint, the end of the hold
// brings a rocket and turns the boss's colliders into triggers, and the end of the ride makes them
// solid again. Some tests run several cases in one scene, so each case has to remove what it made
// before the next begins.
class FireHydrantTest : public ThrownFixture {
protected:
    FireHydrantWeaponScript& Hydrant(const Vector3& at = {2.0f, 0.0f, -0.54f}) {
        auto& hydrant = Spawn<FireHydrantWeaponScript>("FireHydrantWeapon", at);
        hydrant.GetComponent<engine::Rigidbody>()->isKinematic = true;
        return hydrant;
    }
    static FireHydrantTriggerBoxWeaponScript& Jet(FireHydrantWeaponScript& hydrant) {
        return *hydrant.triggerBox->GetComponent<FireHydrantTriggerBoxWeaponScript>();
    }
    // The large health leaves room for many hits, and kinematic parts stay where a test puts them.
    BossScript& StillBoss() {
        BossScript& boss = MakeBoss(100000.0f);
        for (BodyPart* part : {boss.head.Get(), boss.body.Get()}) part->GetComponent<engine::Rigidbody>()->isKinematic = true;
        return boss;
    }
    static engine::Collider& ColliderOf(BodyPart* part) { return *part->GetComponent<engine::Collider>(); }
    // The head's collider stands for the whole boss: as a trigger it lets him pass through things.
    static bool Solid(BossScript& boss) { return !ColliderOf(boss.head.Get()).isTrigger; }
    /// Stay hits until the jet catches him (each past the hit cool-down).
    void SoakUntilCaught(FireHydrantTriggerBoxWeaponScript& jet, BossScript& boss) {
        // One more stay hit takes the count to hitsToHold + 1. The cool-down is cleared first,
        // since a hit that falls within it is not counted.
        jet.hitCount = jet.hitsToHold;
        jet.isHitCoolingDown = false;
        jet.OnTriggerStay(ColliderOf(boss.body.Get()));
    }
    static int Rockets(GameObject& any) {
        return static_cast<int>(any.scene().FindObjectsOfType<FireHydrantRocketScript>().size());
    }
};

TEST_F(FireHydrantTest, TwoSecondsAfterItLandsTheCapFliesAndTheWaterComesOn) {
    auto& hydrant = Hydrant();
    auto& jet = Jet(hydrant);
    auto* emitter = hydrant.triggerBox->GetComponent<engine::ParticleEmitter>();
    GameObject& cap = *hydrant.cap;
    // The two waits bracket the pop, ending 0.1 s before it and 0.1 s after it, so a larger shift
    // either way shows.
    Wait(FireHydrantWeaponScript::kPopDelay - 0.1f);
    EXPECT_FALSE(emitter->emit);
    EXPECT_FALSE(jet.enterHitReady);
    EXPECT_FALSE(jet.damageOnStay);
    EXPECT_LT(jet.hitCount, 0) << "an idle jet's count falls below zero";
    EXPECT_EQ(cap.transform().parent(), &hydrant.transform());
    Wait(0.2f);
    EXPECT_TRUE(emitter->emit);
    EXPECT_TRUE(jet.enterHitReady);
    EXPECT_TRUE(jet.damageOnStay);
    EXPECT_EQ(cap.transform().parent(), nullptr);
    EXPECT_FALSE(cap.GetComponent<engine::Rigidbody>()->isKinematic);
    EXPECT_LT(jet.hitCoolDown, jet.diminishInterval) << "else the count never climbs and the jet never catches him";
}

TEST_F(FireHydrantTest, EnteringHitsHurtEveryHalfSecondButOnlyStayingHitsCount) {
    BossScript& boss = StillBoss();
    auto& hydrant = Hydrant();
    auto& jet = Jet(hydrant);
    Wait(FireHydrantWeaponScript::kPopDelay + 0.1f);
    const float hp = boss.currentHP;
    const int count = jet.hitCount;
    jet.OnTriggerEnter(ColliderOf(boss.head.Get()));
    jet.OnTriggerEnter(ColliderOf(boss.head.Get()));
    EXPECT_LT(boss.currentHP, hp);
    EXPECT_EQ(jet.hitCount, count) << "entering hits never count";
    EXPECT_FALSE(jet.enterHitReady) << "the second one waits";
    Wait(0.55f);
    EXPECT_TRUE(jet.enterHitReady);
    // The count is read afresh because it sinks while no stay hits arrive, as it may have done
    // during the wait. Both calls below fall in one step, so the second meets the cool-down of the
    // first.
    const int before = jet.hitCount;
    jet.OnTriggerStay(ColliderOf(boss.head.Get()));
    jet.OnTriggerStay(ColliderOf(boss.head.Get()));
    EXPECT_EQ(jet.hitCount, before + 1) << "one per cool-down";
}

TEST_F(FireHydrantTest, ACatchHoldsHimSwellsHimThenARocketFliesHimOffAndHeIsSolidAfter) {
    BossScript& boss = StillBoss();
    auto& hydrant = Hydrant();
    auto& jet = Jet(hydrant);
    Wait(FireHydrantWeaponScript::kPopDelay + 0.1f);
    // The counter is static and outlives a single hydrant, so only its growth means anything here.
    const int rides = FireHydrantTriggerBoxWeaponScript::ridesStarted;
    SoakUntilCaught(jet, boss);
    ASSERT_TRUE(jet.holdJoint);
    EXPECT_EQ(jet.holdJoint->connectedBody.Get(), boss.body->GetComponent<engine::Rigidbody>());
    EXPECT_TRUE(boss.isBusy);
    EXPECT_NEAR(boss.body->transform().position().x, jet.transform().position().x, 1e-4f);
    engine::FixedJoint* first = jet.holdJoint.Get();
    // Sets count and cool-down up for a catch once more while he is held; an unchanged joint
    // pointer shows that he was not caught anew.
    SoakUntilCaught(jet, boss);
    EXPECT_EQ(jet.holdJoint.Get(), first) << "no second catch while he is held";

    // From here the clock runs from the end of the hold: at 0.05 s he is still busy, at 0.25 s he
    // is free, and kRideSeconds later he is solid again.
    Wait(jet.holdTime + 0.05f);
    EXPECT_FALSE(jet.holdJoint);
    EXPECT_EQ(jet.hitCount, 0);
    EXPECT_EQ(Rockets(hydrant.gameObject()), 1);
    EXPECT_EQ(FireHydrantTriggerBoxWeaponScript::ridesStarted, rides + 1);
    EXPECT_FALSE(Solid(boss)) << "he passes through everything on the ride";
    EXPECT_TRUE(boss.isBusy) << "free 0.2 s after the rocket";
    Wait(0.2f);
    EXPECT_FALSE(boss.isBusy);
    Wait(FireHydrantTriggerBoxWeaponScript::kRideSeconds);
    EXPECT_TRUE(Solid(boss));
}

// A ride can carry him past the roof or a side wall (a room shorter or narrower than the rocket's
// path): made solid out there he would rest on the unseen walls, out of sight and out of reach.
TEST_F(FireHydrantTest, ARideThatEndsOutsideTheRoomLeavesHimInsideIt) {
    stageHandler_->SpawnStage(StageID::Classroom);
    Step(3);
    const StageScript* stage = play_scene_->GetCurrentStage();
    ASSERT_NE(stage, nullptr);
    // The room's inner faces are the roof's lower edge (min y) and the right wall's left edge (min
    // x). The outer faces (max) serve to place the first two cases beyond them.
    const engine::Bounds roof = stage->roof->GetComponent<engine::Collider>()->bounds();
    const engine::Bounds right = stage->rightWall->GetComponent<engine::Collider>()->bounds();
    struct Case {
        const char* what;
        Vector3 at;  // where the ride leaves him
    };
    const Case cases[] = {
        {"above the roof", {0.0f, roof.max().y + 0.3f, -0.5f}},
        {"beyond the right wall", {right.max().x + 0.3f, 0.0f, -0.5f}},
        {"inside, near the roof", {0.2f, roof.min().y - 0.2f, -0.5f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BossScript& boss = StillBoss();
        auto& hydrant = Hydrant();
        Wait(FireHydrantWeaponScript::kPopDelay + 0.1f);
        SoakUntilCaught(Jet(hydrant), boss);
        // The 0.3 s past the hold outlasts the 0.2 s launch lag, so he is already free but still
        // on the ride when he is moved.
        Wait(Jet(hydrant).holdTime + 0.3f);
        ASSERT_FALSE(Solid(boss)) << "on the ride";
        boss.MoveBossTo(c.at);
        Wait(FireHydrantTriggerBoxWeaponScript::kRideSeconds);
        ASSERT_TRUE(Solid(boss));
        Vector3 kept = boss.body->transform().position();
        EXPECT_FALSE(stage->KeepInRoom(kept)) << "he is inside the room";
        // The third case alone passes both comparisons: the first fails on its height, the second
        // on its x. It has to stay where it was put, so bringing him back must not shift a boss
        // who is already inside.
        if (c.at.y < roof.min().y && c.at.x < right.min().x) {
            EXPECT_NEAR(boss.body->transform().position().y, c.at.y, 1e-4f) << "one inside stays where the ride left him";
        } else {
            EXPECT_LT(boss.body->transform().position().y, roof.min().y - 0.3f) << "his head clear of the roof";
            EXPECT_LT(boss.body->transform().position().x, right.min().x - 0.3f);
        }
        for (auto* rocket : boss.gameObject().scene().FindObjectsOfType<FireHydrantRocketScript>()) {
            engine::Object::Destroy(&rocket->gameObject());
        }
        // Destruction is deferred, so a step runs before the next round builds its own boss and
        // hydrant.
        engine::Object::Destroy(&hydrant.gameObject());
        engine::Object::Destroy(&boss.gameObject());
        Step();
    }
}

TEST_F(FireHydrantTest, AKnockedOutOrBusyBossIsNotCaughtAndKeepsTheCount) {
    BossScript& boss = StillBoss();
    auto& hydrant = Hydrant();
    auto& jet = Jet(hydrant);
    Wait(FireHydrantWeaponScript::kPopDelay + 0.1f);
    // SoakUntilCaught would otherwise bring the catch at once, so the busy flag is what prevents
    // it here.
    boss.isBusy = true;
    SoakUntilCaught(jet, boss);
    EXPECT_FALSE(jet.holdJoint);
    // The hit itself still counts, and without a catch the count is not set back to zero.
    EXPECT_EQ(jet.hitCount, jet.hitsToHold + 1);
}

TEST_F(FireHydrantTest, WhateverEndsTheHoldOrTheRideLeavesHimFreeAndSolid) {
    struct Case {
        const char* what;
        float after;  // seconds after the catch
        bool removeRocket;
    };
    // The times depend on holdTime and the 0.2 s launch lag: 1.0 s must fall within the hold, 3.1
    // s after it but inside the lag, and 4.0 s within the ride. A change to either may need new
    // values.
    const Case cases[] = {
        {"the hydrant goes mid-hold", 1.0f, false},
        {"the hydrant goes before the launch lag ends", 3.1f, false},
        {"the rocket goes mid-ride", 4.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BossScript& boss = StillBoss();
        auto& hydrant = Hydrant();
        auto& jet = Jet(hydrant);
        Wait(FireHydrantWeaponScript::kPopDelay + 0.1f);
        SoakUntilCaught(jet, boss);
        ASSERT_TRUE(boss.isBusy);
        Wait(c.after);
        if (c.removeRocket) {
            auto rockets = hydrant.gameObject().scene().FindObjectsOfType<FireHydrantRocketScript>();
            ASSERT_EQ(rockets.size(), 1u);
            ASSERT_FALSE(Solid(boss));
            engine::Object::Destroy(&rockets.front()->gameObject());
        }
        engine::Object::Destroy(&hydrant.gameObject());
        Step();
        EXPECT_FALSE(boss.isBusy);
        // With the rocket gone he must be solid within the single step above; the other cases
        // first allow the time of a full ride.
        if (!c.removeRocket) Wait(FireHydrantTriggerBoxWeaponScript::kRideSeconds + 0.5f);  // a ride begun goes on
        EXPECT_TRUE(Solid(boss));
        for (auto* rocket : boss.gameObject().scene().FindObjectsOfType<FireHydrantRocketScript>()) {
            engine::Object::Destroy(&rocket->gameObject());
        }
        engine::Object::Destroy(&boss.gameObject());
        Step();
    }
}

TEST_F(FireHydrantTest, LandingOnTheBossAndTouchingOnlyHimForFiveSecondsIsTheBalance) {
    struct Case {
        const char* what;
        bool firstOnBoss;
        const char* laterTouch;  // nullptr: nothing else
        bool completes;
    };
    const Case cases[] = {
        {"on him, then a wall", true, "Wall", false},
        {"the floor first, then him", false, nullptr, false},
        {"on him, then his other part and its cap", true, "Cap", true},  // last: it stays completed
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ShowObjective(FireHydrantWeaponScript::kObjectiveBalance);
        BossScript& boss = StillBoss();
        auto& hydrant = Hydrant({0.0f, 0.7f, -0.54f});
        GameObject& floor = Wall(0.0f, -1.0f);
        // The first contact decides whether he was landed on; the body contact that follows is the
        // same in each case. In the second case the floor comes first, so the time spent on him
        // afterwards does not complete the objective.
        hydrant.OnCollisionEnter(Hit(c.firstOnBoss ? boss.head->gameObject() : floor, 4.0f));
        hydrant.OnCollisionEnter(Hit(boss.body->gameObject(), 4.0f));
        // Wall and Cap are the same box under different names, so the name is what makes one end
        // the balance and lets the other pass.
        if (c.laterTouch != nullptr) hydrant.OnCollisionEnter(Hit(MakeBox(c.laterTouch, 3.0f, 0.0f), 4.0f));
        Wait(FireHydrantWeaponScript::kBalanceSeconds + 0.1f);
        EXPECT_EQ(ObjectiveStateOf(FireHydrantWeaponScript::kObjectiveBalance) == ObjectiveState::Completed,
                  c.completes);
        engine::Object::Destroy(&hydrant.gameObject());
        engine::Object::Destroy(&boss.gameObject());
        Step();
    }
}

}  // namespace
}  // namespace game::testing
