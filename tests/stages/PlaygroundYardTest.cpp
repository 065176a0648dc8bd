// The seesaw, the swing tire and the poop maker.
#include "engine/base/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/resources/Resources.h"
#include "engine/render/SpriteRenderer.h"
#include "game/stages/playground/PlaygroundPoopMakerScript.h"
#include "game/stages/playground/PlaygroundPoopMakerWeaponInterceptorScript.h"
#include "game/stages/playground/PlaygroundPoopScript.h"
#include "game/stages/playground/PlaygroundSeesawColliderScript.h"
#include "game/stages/playground/PlaygroundSeesawScript.h"
#include "game/stages/playground/PlaygroundSwingBreakScript.h"
#include "game/stages/playground/PlaygroundSwingTireScript.h"
#include "game/weapons/guns/GunWeaponScript.h"
#include "tests/stages/PlaygroundFixture.h"

namespace game::testing {
namespace {

// Exercises three separate yard props and their effect on the boss and on loose bodies: a seesaw
// that flings what lies on it, a tire that can hold and throw the boss, and a maker whose poops
// stick where they land. Contacts are mostly built by hand and passed to the props' collision
// handlers, which leaves the physics step to show the results: velocities, joints, timers and
// destroyed objects. Where the motion itself matters, as with the spinning tire and the flung
// poops, bodies are given a velocity and the scene runs.
class PlaygroundYard : public PlaygroundFixture {
protected:
    // Fills in the contact's object, body and collider, and leaves the rest at its defaults. The
    // rigidbody is null for an object without one, such as a plain box, so handlers given this
    // contact have to cope with that.
    engine::Collision ContactWith(engine::GameObject& other) const {
        engine::Collision contact;
        contact.gameObject = &other;
        contact.rigidbody = other.GetComponent<engine::Rigidbody>();
        contact.collider = other.GetComponent<engine::Collider>();
        return contact;
    }
    // Counts the poops now in the scene, whereas the maker's poopsDropped is a running total.
    std::size_t Poops() const { return scene_->FindObjectsOfType<PlaygroundPoopScript>().size(); }
};

TEST_F(PlaygroundYard, ATapTipsTheSeesawFlingsWhatLiesOnItsLaunchEndAndItTipsBack) {
    auto* seesaw = Prop<PlaygroundSeesawScript>();
    ASSERT_NE(seesaw, nullptr);
    const engine::Vector3 end = seesaw->launchPoint->transform().position();
    engine::GameObject& ball = MakeBox("Ball", end.x, end.y + 0.12f, end.z);  // lying on the plank
    // Shrunk so that the ball fits in the space just above the launch point.
    ball.GetComponent<engine::BoxCollider>()->size = {0.06f, 0.06f, 0.06f};
    auto* rb = ball.AddComponent<engine::Rigidbody>();
    rb->useGravity = false;
    rb->mass = 3.0f;  // as the boss's torso
    // One unit to the side of the launch end and otherwise alike, so it shows that the fling is
    // limited to what is near.
    engine::GameObject& far = MakeBox("Far", end.x + 1.0f, end.y, end.z);
    auto* farBody = far.AddComponent<engine::Rigidbody>();
    farBody->useGravity = false;
    Step();
    Tap(*seesaw);
    EXPECT_TRUE(seesaw->isFlipped);
    EXPECT_EQ(seesaw->seesawSprite->spriteName(), PlaygroundSeesawScript::tippedSpriteName);
    // The look changes with the tap itself, but the flung body's velocity is read after a step.
    Step();
    EXPECT_GT(rb->velocity().y, 1.0f) << "flung up";
    EXPECT_NEAR(farBody->velocity().y, 0.0f, 1e-5f) << "out of reach";
    StepSeconds(0.35f);
    EXPECT_FALSE(seesaw->isFlipped) << "tips back on its own";
    EXPECT_EQ(seesaw->seesawSprite->spriteName(), PlaygroundSeesawScript::restingSpriteName);
}

TEST_F(PlaygroundYard, ATapWhileTippedReturnsItAtOnceAndAnUnknownLookLaunchesWithoutTipping) {
    auto* seesaw = Prop<PlaygroundSeesawScript>();
    Tap(*seesaw);
    // Far less than the time the seesaw needs to tip back on its own, so the second tap is what
    // returns it.
    Step(2);
    Tap(*seesaw);
    EXPECT_FALSE(seesaw->isFlipped);
    const std::string tipped = PlaygroundSeesawScript::tippedSpriteName;
    // The sprite name is static and shared by all seesaws, so the old one is kept and put back as
    // soon as the tap has been handled, before any check can fail.
    PlaygroundSeesawScript::tippedSpriteName = "NoSuchSprite";
    const engine::Vector3 end = seesaw->launchPoint->transform().position();
    engine::GameObject& ball = MakeBox("Ball", end.x, end.y + 0.12f, end.z);
    ball.GetComponent<engine::BoxCollider>()->size = {0.06f, 0.06f, 0.06f};
    auto* rb = ball.AddComponent<engine::Rigidbody>();
    rb->useGravity = false;
    rb->mass = 3.0f;
    Step();
    Tap(*seesaw);
    Step();
    PlaygroundSeesawScript::tippedSpriteName = tipped;
    // Without a sprite for the tipped look the seesaw stays in its resting state, so there is
    // nothing to tip back, yet the launch still happens.
    EXPECT_FALSE(seesaw->isFlipped);
    EXPECT_GT(rb->velocity().y, 1.0f);
}

TEST_F(PlaygroundYard, BossContactsSetTheSeesawOffOnlyAboveTheThreshold) {
    BossScript& boss = MakeBoss();
    auto* seesaw = Prop<PlaygroundSeesawScript>();
    auto* trigger = Prop<PlaygroundSeesawColliderScript>();
    ASSERT_NE(trigger, nullptr);
    trigger->flipThreshold = 19;
    // Fifty contacts at a threshold of 19 leave the seesaw alone, so contacts do not add up to a
    // flip. At 0 a single one from the boss is enough.
    for (int i = 0; i < 50; ++i) trigger->OnCollisionEnter(ContactWith(boss.body->gameObject()));
    EXPECT_FALSE(seesaw->isFlipped);
    trigger->flipThreshold = 0;
    engine::GameObject& rock = MakeBox("Rock", 5, 5);
    // Tried at the threshold that lets a boss part through, so the refusal is due to what the rock
    // is and not to the threshold.
    trigger->OnCollisionEnter(ContactWith(rock));
    EXPECT_FALSE(seesaw->isFlipped) << "only boss parts";
    trigger->OnCollisionEnter(ContactWith(boss.body->gameObject()));
    EXPECT_TRUE(seesaw->isFlipped);
}

// Adds a boss and the tire to the yard for the swing tests. The boss is made before the step, so
// both have been through a frame when a test begins. Getting him in takes Touch(true) and then
// more than a second of stepping; tests that need him inside assert isBossInSwing before they go
// on.
class PlaygroundSwing : public PlaygroundYard {
protected:
    void SetUp() override {
        PlaygroundYard::SetUp();
        boss_ = &MakeBoss();
        tire_ = Prop<PlaygroundSwingTireScript>();
        ASSERT_TRUE(tire_);
        Step();
    }
    void Touch(bool dragged) {
        // The drag flag is set before the contact, since the tire takes a boss only while he is
        // being dragged. The flag stays as set until the next Touch.
        boss_->isBeingDragged = dragged;
        tire_->OnCollisionEnter(ContactWith(boss_->head->gameObject()));
    }
    BossScript* boss_ = nullptr;
    engine::Ref<PlaygroundSwingTireScript> tire_;
};

TEST_F(PlaygroundSwing, ADraggedBossTouchingForASecondGetsInTheSwing) {
    Show(ObjectiveID::BossInSwing);
    Touch(false);
    StepSeconds(1.5f);
    EXPECT_FALSE(tire_->isBossInSwing()) << "not dragged: never";
    Touch(true);
    StepSeconds(0.5f);
    // The two waits add up to 1.2 seconds, longer than the second needed, so the boss would be in
    // if the exit did not stop the count.
    tire_->OnCollisionExit(ContactWith(boss_->head->gameObject()));
    StepSeconds(0.7f);
    EXPECT_FALSE(tire_->isBossInSwing()) << "the contact broke off";
    Touch(true);
    StepSeconds(1.1f);
    ASSERT_TRUE(tire_->isBossInSwing());
    EXPECT_TRUE(boss_->isBusy);
    ASSERT_TRUE(tire_->bossJoint);
    // The joint holds him by the head, the part that made the contact; the rest of him hangs from
    // it.
    EXPECT_EQ(tire_->bossJoint->connectedBody.Get(), boss_->head->GetComponent<engine::Rigidbody>());
    EXPECT_NEAR(tire_->transform().localScale().x, 1.4f, 1e-5f);
    // The overlay is hidden by being placed far off along x, so a small x means it is on show.
    EXPECT_LT(tire_->tireOverlay->transform().localPosition().x, 100.0f) << "the overlay is shown";
    EXPECT_TRUE(Completed(ObjectiveID::BossInSwing));
}

TEST_F(PlaygroundSwing, PushesGrowWithTheBossInAndAFastSwingThrowsHimOutWithABlow) {
    Touch(true);
    StepSeconds(1.1f);
    ASSERT_TRUE(tire_->isBossInSwing());
    for (int i = 0; i < 9; ++i) tire_->ClickAction({}, {});
    EXPECT_EQ(tire_->pushCount, 9);
    // By the ninth push his body no longer collides solidly, which has to be undone once he is out
    // again.
    EXPECT_TRUE(boss_->body->GetComponent<engine::Collider>()->isTrigger);
    tire_->tireBody->SetVelocity({20.0f, 0.0f, 0.0f});  // 400 > 300
    const float hp = boss_->currentHP;
    // Called directly, so that the speed just set is judged before a physics step and the joint
    // can change it. The limit is on the squared speed: 20 * 20 = 400.
    tire_->Update();
    // This boss's head has no neck joint to the held torso: hold it as the joint would.
    boss_->head->GetComponent<engine::Rigidbody>()->isKinematic = true;
    EXPECT_FALSE(tire_->isBossInSwing());
    EXPECT_FALSE(boss_->isBusy);
    EXPECT_FALSE(tire_->bossJoint);
    EXPECT_EQ(tire_->pushCount, 0);
    // He is out of the swing at once, but the throw is counted and the damage done only in the
    // course of the flight that follows.
    StepSeconds(2.2f);
    EXPECT_EQ(tire_->bossesThrown, 1);
    EXPECT_LT(boss_->currentHP, hp) << "the blow at the screen";
    EXPECT_FALSE(boss_->body->GetComponent<engine::Rigidbody>()->isKinematic);
    EXPECT_FALSE(boss_->head->GetComponent<engine::Collider>()->isTrigger) << "solid again after the flight";
}

TEST_F(PlaygroundSwing, TheBreakZoneDropsTheBossWithoutTheFlight) {
    auto* zone = Prop<PlaygroundSwingBreakScript>();
    ASSERT_NE(zone, nullptr);
    zone->OnTriggerEnter(*boss_->body->GetComponent<engine::Collider>());  // nobody in: nothing
    Touch(true);
    StepSeconds(1.1f);
    ASSERT_TRUE(tire_->isBossInSwing());
    zone->OnTriggerEnter(*boss_->body->GetComponent<engine::Collider>());
    EXPECT_FALSE(tire_->isBossInSwing());
    EXPECT_FALSE(boss_->isBusy);
    // Longer than the 2.2 seconds in which a thrown boss's flight is complete, so a flight started
    // by mistake would have been counted by now.
    StepSeconds(2.5f);
    EXPECT_EQ(tire_->bossesThrown, 0);
}

TEST_F(PlaygroundSwing, FiveSwingsOverTheTopInARowCountAndATouchBreaksTheRun) {
    Show(ObjectiveID::SwingOverTheTop);
    ASSERT_TRUE(tire_->swingHinge);
    // The tire circles its pivot (no gravity in this scene), over the top once a turn.
    auto spin = [this](float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kStep); ++i) {
            // R points from the pivot to the tire. Turning it a quarter gives the direction of
            // travel, and 7 times its length the speed, for 7 radians a second: from r = (0, -1)
            // the velocity is (7, 0). It is set anew each step because the direction changes as
            // the tire goes round.
            const engine::Vector3 r = tire_->transform().position() - tire_->swingHinge->transform().position();
            tire_->tireBody->SetVelocity(engine::Vector3{-r.y, r.x, 0.0f}.normalized() * (7.0f * r.magnitude()));
            // Turns the tire itself at the same rate, as a body fixed to the pivot would.
            tire_->tireBody->SetAngularVelocity({0.0f, 0.0f, 7.0f});
            Step();
        }
    };
    // A turn takes 2 * pi / 7, about 0.9 seconds, so two seconds bring at least two passes over
    // the top.
    spin(2.0f);
    const int early = tire_->swingCount;
    EXPECT_GE(early, 2);
    Tap(*tire_);
    EXPECT_EQ(tire_->swingCount, 0);
    // About five and a half turns, enough for five in a row after the tap has set the count back
    // to 0.
    spin(5.0f);
    EXPECT_GE(tire_->swingCount, 5);
    EXPECT_TRUE(Completed(ObjectiveID::SwingOverTheTop));
}

TEST_F(PlaygroundYard, TheMakerDropsOnePoopPerHalfSecondAndABulletSetsOffAShowerOfTwelve) {
    auto* maker = Prop<PlaygroundPoopMakerScript>();
    auto* interceptor = Prop<PlaygroundPoopMakerWeaponInterceptorScript>();
    ASSERT_NE(maker, nullptr);
    ASSERT_NE(interceptor, nullptr);
    Show(ObjectiveID::PoopShower);
    // The scene may already hold poops, so the counts below are differences.
    const std::size_t before = Poops();
    Tap(*maker);
    Tap(*maker);  // in the cool-down
    EXPECT_EQ(Poops() - before, 1u);
    // Just past the half second of cool-down that swallowed the second tap.
    StepSeconds(0.6f);
    Tap(*maker);
    EXPECT_EQ(Poops() - before, 2u);
    engine::GameObject& rock = MakeBox("Rock", 5, 5);
    interceptor->OnTriggerEnter(*rock.GetComponent<engine::Collider>());
    EXPECT_EQ(maker->showers, 0) << "only bullets";
    engine::GameObject& bullet = MakeBox("Bullet", 5, 5);
    // The gun script is what marks this box as a bullet; in all else it is like the rock.
    bullet.AddComponent<GunWeaponScript>();
    interceptor->OnTriggerEnter(*bullet.GetComponent<engine::Collider>());
    StepSeconds(0.6f);
    EXPECT_EQ(maker->showers, 1);
    // Two from the taps and twelve from the shower; the tap inside the cool-down added none.
    EXPECT_EQ(maker->poopsDropped, 14);
    EXPECT_TRUE(Completed(ObjectiveID::PoopShower));
    StepSeconds(2.0f);
    for (const PlaygroundPoopScript* poop : scene_->FindObjectsOfType<PlaygroundPoopScript>()) {
        // A landed poop becomes a child of what it stuck to, so its parent tells where it ended
        // up. No parent means it has not stuck to anything.
        const engine::Transform* on = poop->transform().parent();
        EXPECT_TRUE(on == nullptr || on->gameObject().GetComponent<PlaygroundPoopScript>() == nullptr)
            << "a poop stuck on another in the air";
    }
}

// A poop flung against a side wall or the roof does not stick there (on a wide screen it would
// hang in the open yard): it falls on and lands on the ground.
TEST_F(PlaygroundYard, APoopThatHitsASideWallOrTheRoofFallsOnToTheGround) {
    // The scene runs without gravity, and a poop that bounced off a wall would then never come
    // down.
    engine::Physics::SetGravity({0.0f, -9.81f, 0.0f});
    engine::GameObject* prefab = engine::Resources::LoadPrefab("prefabs/stages/playground/Poop");
    ASSERT_NE(prefab, nullptr);
    // The inner faces of the bounds: the left wall's greatest x, the right wall's least x and the
    // roof's least y.
    const float left = stage_->leftWall->GetComponent<engine::Collider>()->bounds().max().x;
    const float right = stage_->rightWall->GetComponent<engine::Collider>()->bounds().min().x;
    const float roof = stage_->roof->GetComponent<engine::Collider>()->bounds().min().y;
    struct Case {
        const char* what;
        engine::Vector3 from, velocity;
        const engine::GameObject* first;  // the bound it hits
    };
    const Case cases[] = {
        {"right wall", {right - 0.1f, 0.4f, -0.5f}, {4.0f, 0.0f, 0.0f}, stage_->rightWall.Get()},
        {"left wall", {left + 0.1f, 0.4f, -0.5f}, {-4.0f, 0.0f, 0.0f}, stage_->leftWall.Get()},
        {"roof", {-0.3f, roof - 0.15f, -0.5f}, {0.0f, 6.0f, 0.0f}, stage_->roof.Get()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* poop = engine::Object::Instantiate(prefab, c.from, engine::Quaternion::identity)->GetComponent<PlaygroundPoopScript>();
        ASSERT_NE(poop, nullptr);
        poop->GetComponent<engine::Rigidbody>()->SetVelocity(c.velocity);
        // Time for the hit, the fall and the landing; hasLanded is asserted next because the
        // parent is meaningless until then.
        StepSeconds(2.5f);
        ASSERT_TRUE(poop->hasLanded);
        const engine::Transform* on = poop->transform().parent();
        ASSERT_NE(on, nullptr);
        // The bound it was flung at must not be its parent. The height check then rules out its
        // having stuck to something else above the ground.
        EXPECT_NE(&on->gameObject(), c.first) << "stuck on " << on->gameObject().name();
        EXPECT_LT(poop->transform().position().y, stage_->floorY() + 0.2f) << "down on the ground";
    }
}

TEST_F(PlaygroundYard, APoopStuckOnTheBossSurprisesHimAndABossPartTouchingALandedPoopStainsHim) {
    BossScript& boss = MakeBoss();
    Show(ObjectiveID::PoopOnBoss);
    engine::GameObject* prefab = engine::Resources::LoadPrefab("prefabs/stages/playground/Poop");
    ASSERT_NE(prefab, nullptr);
    auto* onBoss = engine::Object::Instantiate(prefab, {6.0f, 6.0f, -0.6f}, engine::Quaternion::identity)
                       ->GetComponent<PlaygroundPoopScript>();
    onBoss->playsBossSound = false;  // a shower's poop still counts
    Step();
    // The contact is handed over directly, so the poop need not fall onto the boss.
    onBoss->OnCollisionEnter(ContactWith(boss.body->gameObject()));
    EXPECT_TRUE(onBoss->hasLanded);
    EXPECT_TRUE(onBoss->isOnBoss);
    EXPECT_EQ(onBoss->transform().parent(), &boss.body->transform());
    EXPECT_EQ(boss.currentExpression, BossExpression::Surprised);
    EXPECT_TRUE(Completed(ObjectiveID::PoopOnBoss));
    // The rigidbody goes a step after the landing. The poop must lose it, or it would move by
    // itself instead of following the body part it hangs on.
    Step();
    EXPECT_EQ(onBoss->GetComponent<engine::Rigidbody>(), nullptr);

    engine::GameObject& floorPiece = MakeBox("Slab", 8, 8);
    auto* onFloor = engine::Object::Instantiate(prefab, {8.0f, 8.2f, -0.6f}, engine::Quaternion::identity)
                        ->GetComponent<PlaygroundPoopScript>();
    Step();
    onFloor->OnCollisionEnter(ContactWith(floorPiece));
    EXPECT_FALSE(onFloor->isOnBoss);
    // Taken while the poop still exists, to show afterwards that it was destroyed.
    const engine::Ref<engine::GameObject> landed = &onFloor->gameObject();
    // Stains are added as children of the part that was touched, so a change in the number of
    // children reveals one.
    const int headStains = boss.head->transform().childCount();
    const int bodyStains = boss.body->transform().childCount();
    engine::LogCapture log;
    onFloor->OnTriggerEnter(*boss.head->GetComponent<engine::Collider>());
    // The poop is still there until the step ends, so a second touch can reach it; it must be
    // ignored, or one poop would leave two stains. The log is watched for errors from handling it
    // twice.
    onFloor->OnTriggerEnter(*boss.body->GetComponent<engine::Collider>());  // a second part, the same step
    Step();
    EXPECT_FALSE(landed) << "used up by the touch";
    EXPECT_EQ(boss.head->transform().childCount(), headStains + 1) << "a stain on the head";
    EXPECT_EQ(boss.body->transform().childCount(), bodyStains) << "one poop leaves one stain";
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

}  // namespace
}  // namespace game::testing
