// The thunder hammer: its fall and landing, the spin-up and the full-spin throw, the trigger
// strike while held, coming to rest, and that the screen never stays dark after a throw.
#include <cmath>

#include "engine/physics/Physics.h"
#include "engine/resources/Resources.h"
#include "game/play/StageScript.h"
#include "game/toolkit/OrloConst.h"
#include "game/weapons/handheld/ThorsHammerWeaponScript.h"
#include "tests/handheld/ThrownHandheldFixture.h"

namespace game::testing {
namespace {

// These tests call the hammer's drag and contact handlers directly and step the scene between
// calls, so each timing is a number of simulated seconds. A hammer starts out falling; tests that
// need it ready for use clear isDropping by hand. Holding it runs a spin delay, after which each
// drag move adds spin, and the release either throws it or drops the spin. The darkening is read
// from the shared light_, which outlives the hammer, so a darkening left behind shows up there
// even after the hammer is destroyed.
class ThunderHammerTest : public ThrownHandheldFixture {
protected:
    ThorsHammerWeaponScript& Hammer(float x = 1.0f, float y = 0.6f) {
        auto& hammer = Tool<ThorsHammerWeaponScript>("Hammer", x, y);
        // Equal ends pin the delay at half a second, which the 0.55 s wait in the rehit test
        // counts on.
        hammer.rehitDelay = {0.5f, 0.5f};
        Step();  // its start
        return hammer;
    }
    engine::Rigidbody& Body(WeaponScript& weapon) { return *weapon.GetComponent<engine::Rigidbody>(); }
    // The tests pass this box to OnCollisionEnter through Touch instead of waiting for the hammer
    // to reach it.
    engine::GameObject& Wall() {
        engine::GameObject& wall = MakeBox("Floor", 1.0f, -0.9f);
        wall.SetTag(std::string(OrloConst::wallTag));
        return wall;
    }
    /// Holds the hammer past its spin delay and drags it for FRAMES frames.
    void SpinUp(ThorsHammerWeaponScript& hammer, int frames) {
        hammer.OnDragBegin();
        // The wait must come before the moves, because a move made during the spin delay adds no
        // spin.
        StepSeconds(hammer.spinDelay + 0.05f);
        // No step runs between the moves, so the spin depends on the number of calls and not on
        // time.
        for (int i = 0; i < frames; ++i) hammer.OnDragMoved();
    }
};

TEST_F(ThunderHammerTest, ItFallsTurnedOverAndOnlyItsFirstLandingPlaysTheLanding) {
    auto& hammer = Hammer();
    EXPECT_TRUE(hammer.isDropping);
    EXPECT_NEAR(hammer.transform().eulerAngles().z, 180.0f, 0.5f);
    EXPECT_FLOAT_EQ(Body(hammer).mass, 10000.0f) << "heavy while it falls";
    engine::GameObject& wall = Wall();
    // The first contact ends the fall at once: the body turns kinematic and its mass drops from
    // 10000 to 15.
    hammer.OnCollisionEnter(Touch(wall));
    EXPECT_FALSE(hammer.isDropping);
    EXPECT_TRUE(Body(hammer).isKinematic) << "it lands and lies";
    EXPECT_FLOAT_EQ(Body(hammer).mass, 15.0f);
    // A later wall contact only schedules the rest a second later.
    Body(hammer).isKinematic = false;
    hammer.OnCollisionEnter(Touch(wall));
    // The two waits straddle the one-second mark: still loose at 0.9 s, at rest by 1.1 s.
    StepSeconds(0.9f);
    EXPECT_FALSE(Body(hammer).isKinematic);
    StepSeconds(0.2f);
    EXPECT_TRUE(Body(hammer).isKinematic);
}

TEST_F(ThunderHammerTest, InAStageItAppearsUnderTheRoofAndFallsToTheFloor) {
    // The fall to the floor in this test needs real gravity.
    engine::Physics::SetGravity({0.0f, -9.81f, 0.0f});
    stageHandler_->SpawnStage(StageID::Classroom);
    Step(2);  // the stage appears, then starts
    const StageScript* stage = play_scene_->GetCurrentStage();
    ASSERT_NE(stage, nullptr);
    engine::GameObject* prefab = engine::Resources::LoadPrefab("prefabs/weapons/handheld/ThunderHammerWeapon");
    ASSERT_NE(prefab, nullptr);
    const engine::Vector3 at{-1.0f, 0.0f, -0.54f};
    engine::GameObject* made = engine::Object::Instantiate(prefab, at, engine::Quaternion::identity);
    const engine::Ref<ThorsHammerWeaponScript> hammer(made->GetComponent<ThorsHammerWeaponScript>());
    ASSERT_TRUE(hammer);
    // The height passed in is 0, yet the hammer must show up within 0.3 of the roof, so the
    // starting height comes from the stage and not from this argument.
    hammer->InitWeaponScript(at, 0);
    Step();
    ASSERT_TRUE(hammer);
    EXPECT_GT(hammer->transform().position().y, stage->roofY() - 0.3f) << "it appears just under the roof";
    StepSeconds(2.0f);
    ASSERT_TRUE(hammer);
    EXPECT_FALSE(hammer->isDropping) << "it landed";
    EXPECT_LT(hammer->transform().position().y, stage->floorY() + 0.6f) << "on the floor, not against the roof";
}

TEST_F(ThunderHammerTest, OnlyAFullSpinIsHurledAtTheBoss) {
    StillBoss();  // body at the origin
    struct Case {
        int draggedFrames;
        float spin;
        bool thrown;
    };
    // Each move adds -2: 24 moves give -48, just short of a throw, and 25 give -50. Forty would
    // give -80, but the spin stops at -50, so the last case checks the cap.
    for (const Case c : {Case{24, -48.0f, false}, Case{25, -50.0f, true}, Case{40, -50.0f, true}}) {
        auto& hammer = Hammer(1.0f, 0.6f);
        hammer.isDropping = false;
        SpinUp(hammer, c.draggedFrames);
        EXPECT_TRUE(hammer.isSpinning);
        EXPECT_FLOAT_EQ(hammer.spin, c.spin) << "a still hammer spins toward negative values";
        EXPECT_FLOAT_EQ(Body(hammer).angularVelocity().z, c.spin);
        hammer.OnDragEnd();
        EXPECT_EQ(hammer.isThrown, c.thrown) << c.draggedFrames;
        EXPECT_FLOAT_EQ(hammer.spin, 0.0f);
        if (c.thrown) {
            // The velocity is read after one step, once the physics has taken up the throw.
            Step();
            const engine::Vector3 v = Body(hammer).velocity();
            EXPECT_LT(v.x, 0.0f) << "toward the body, down and left";
            EXPECT_LT(v.y, 0.0f);
            StepSeconds(1.6f);
            EXPECT_FALSE(hammer.isThrown) << "the throw is over after 1.5 s";
        }
        engine::Object::Destroy(&hammer.gameObject());
        // The pause outlasts the 1.1 s within which the screen is expected to brighten, so one
        // case doesn't run into the next.
        StepSeconds(1.2f);
    }
}

TEST_F(ThunderHammerTest, ADragReleasedBeforeTheSpinDelayStillSpinsTheNextDragAtOnce) {
    auto& hammer = Hammer();
    hammer.isDropping = false;
    hammer.OnDragBegin();
    StepSeconds(0.3f);
    hammer.OnDragMoved();
    EXPECT_FLOAT_EQ(hammer.spin, 0.0f) << "not spinning yet";
    hammer.OnDragEnd();
    // With the 0.3 s before the release this makes 1.1 s since the drag began, enough for the spin
    // delay to run out although nobody holds the hammer.
    StepSeconds(0.8f);
    EXPECT_TRUE(hammer.isSpinning) << "the pending spin start still ends";
    hammer.OnDragBegin();
    // No time passes after the new drag begins, so spin from this very first move proves that the
    // delay was not started over.
    hammer.OnDragMoved();
    EXPECT_NE(hammer.spin, 0.0f);
}

TEST_F(ThunderHammerTest, TheHeldHammerStrikesFastAndAtMostOncePerRehitDelay) {
    BossScript& boss = StillBoss(100000.0f);
    auto& hammer = Hammer();
    hammer.isDropping = false;
    auto& head = *boss.head->GetComponent<engine::Collider>();
    const auto hitOnce = [&](bool held, float sqrSpeed) {
        // Setting the flag directly marks the hammer as held without going through OnDragBegin and
        // its delayed effects.
        hammer.isDragging = held;
        // The case gives the squared speed, so 4 means moving at 2 and 100 means moving at 10.
        Body(hammer).SetVelocity({std::sqrt(sqrSpeed), 0.0f, 0.0f});
        const float before = boss.currentHP;
        hammer.OnTriggerEnter(head);
        return boss.currentHP < before;
    };
    EXPECT_FALSE(hitOnce(false, 100.0f)) << "not held";
    EXPECT_FALSE(hitOnce(true, 4.0f)) << "too slow";
    EXPECT_TRUE(hitOnce(true, 100.0f));
    EXPECT_FALSE(hitOnce(true, 100.0f)) << "within the rehit delay";
    StepSeconds(0.55f);
    EXPECT_TRUE(hitOnce(true, 100.0f));
}

TEST_F(ThunderHammerTest, AHeldHammerDarkensAndAnEarlyReleaseBrightensAgain) {
    auto& hammer = Hammer();
    hammer.isDropping = false;
    hammer.OnDragBegin();
    // No drag move is made, so the hammer has no spin and the release below is a plain letting go,
    // not a throw.
    StepSeconds(1.1f);
    EXPECT_NEAR(light_->alpha, ThorsHammerWeaponScript::kDarkAlpha, 1e-3f);
    hammer.OnDragEnd();
    StepSeconds(1.1f);
    EXPECT_FLOAT_EQ(light_->alpha, 0.0f);
    EXPECT_FALSE(hammer.darkensScreen());
}

TEST_F(ThunderHammerTest, AThrownHammerThatStrikesAtOnceLeavesNoDarkScreen) {
    BossScript& boss = StillBoss(100000.0f);
    // Both strikes come before the throw would end by itself at 1.5 s, at two different moments
    // after the release.
    for (const float strikeAfter : {0.1f, 0.7f}) {
        auto& hammer = Hammer();
        hammer.isDropping = false;
        SpinUp(hammer, 30);
        hammer.OnDragEnd();
        ASSERT_TRUE(hammer.isThrown);
        StepSeconds(strikeAfter);
        // The speed is forced, so the strike doesn't depend on how the flight went.
        Body(hammer).SetVelocity({10.0f, 0.0f, 0.0f});
        hammer.OnCollisionEnter(Touch(boss.body->gameObject()));
        StepSeconds(1.2f);
        EXPECT_FLOAT_EQ(light_->alpha, 0.0f) << "strike " << strikeAfter << " s after the release";
        engine::Object::Destroy(&hammer.gameObject());
        Step();
    }
}

TEST_F(ThunderHammerTest, AStrikeWhileLooseShedsTheBoxCollidersAndAHeldHammerDoesNotHitByContact) {
    BossScript& boss = StillBoss(100000.0f);
    auto& hammer = Hammer();
    hammer.isDropping = false;
    hammer.isDragging = true;
    Body(hammer).SetVelocity({10.0f, 0.0f, 0.0f});
    hammer.OnCollisionEnter(Touch(boss.body->gameObject()));
    EXPECT_NE(hammer.GetComponent<engine::BoxCollider>(), nullptr) << "held: no strike";
    hammer.isDragging = false;
    const float before = boss.currentHP;
    // The same contact is repeated with only the held flag changed, so that flag alone decides
    // whether the box colliders go.
    hammer.OnCollisionEnter(Touch(boss.body->gameObject()));
    EXPECT_FLOAT_EQ(boss.currentHP, before) << "lying loose, it deals no contact damage";
    // The colliders are looked for only after a step, since their removal need not show at once.
    Step();
    EXPECT_EQ(hammer.GetComponent<engine::BoxCollider>(), nullptr);
}

TEST_F(ThunderHammerTest, AnEvictedHammerTakesItsDarkeningAlong) {
    auto& hammer = Hammer();
    hammer.OnDragBegin();
    // Half a second is partway into the darkening, so the hammer is destroyed while the fade is
    // still under way.
    StepSeconds(0.5f);
    engine::Object::Destroy(&hammer.gameObject());
    StepSeconds(1.1f);
    EXPECT_FLOAT_EQ(light_->alpha, 0.0f);
}

}  // namespace
}  // namespace game::testing
