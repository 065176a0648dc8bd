// The foam finger's wave, colours, looks and puking; the smash hammer's ordinary sideways hit and
// its knock-out flights (indoors and out) that give the boss back whole; the throwing stars'
// held cuts, throws and the free star's homing and sticking.
#include <cmath>

#include "engine/physics/SphereCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "game/toolkit/AudioRepeatScript.h"
#include "game/toolkit/OrloConst.h"
#include "game/weapons/handheld/FoamFingerWeaponManager.h"
#include "game/weapons/handheld/FoamFingerWeaponScript.h"
#include "game/weapons/handheld/ShurikenSlashWeaponScript.h"
#include "game/weapons/handheld/ShurikenWeaponManagerScript.h"
#include "game/weapons/handheld/ShurikenWeaponScript.h"
#include "game/weapons/handheld/SmashHammerWeaponScript.h"
#include "tests/handheld/ThrownHandheldFixture.h"

namespace game::testing {
namespace {

using engine::Vector3;

// Tries the foam finger, the smash hammer and the throwing stars against a boss, each through its
// own fixture. Contacts are passed straight to the weapons' trigger handlers, and for the stars
// touches go to the manager, which keeps one held star and launches free ones from a second
// prefab. Time then advances in steps of a sixtieth of a second, and the tests read hit points,
// transforms, velocities and state flags. Slash state and cooldown timers are set by hand where a
// contact has to count at once.
float SignedZ(const engine::Transform& t) {
    const float z = t.rotation().eulerAngles().z;
    // Folds the upper half of the circle onto negative angles: 285 becomes -75, while 75 stays as
    // it is. Without this, a swing through zero would jump to 360 and the lowest and highest
    // angles would mean nothing.
    return z > 180.0f ? z - 360.0f : z;
}

class FoamFingerTest : public ThrownHandheldFixture {
protected:
    FoamFingerWeaponScript& Finger(WeaponLevel level = WeaponLevel::Owned) {
        engine::GameObject& go = MakeBox("Finger", 1.0f, 0.3f);
        go.AddComponent<engine::SpriteRenderer>();
        engine::GameObject& hand = scene_->CreateGameObject("Hand");
        hand.transform().SetParent(&go.transform(), false);
        auto* finger = go.AddComponent<FoamFingerWeaponScript>();
        finger->colourSprite = hand.AddComponent<engine::SpriteRenderer>();
        finger->damage = {3.0f, 3.0f};
        finger->lifetime = 0.0f;
        // The grip lies 0.3 below the finger's middle. The wave test computes the grip with the
        // same 0.3, so the two have to change together.
        finger->slashOffset = {0.0f, 0.3f};
        finger->SetWeaponLevelInInt(level == WeaponLevel::Upgraded ? 1 : 0);
        Step();
        return *finger;
    }
};

TEST_F(FoamFingerTest, ItWavesAboutItsGripBetweenBothSides) {
    StillBoss();
    auto& finger = Finger();
    // Turns the grip's offset by the current rotation and adds the position, which gives the grip
    // in world space. If the finger turned about its middle instead, this point would move by 2 *
    // 0.3 * sin(37.5 degrees), about 0.37, on the way from 0 to 75 degrees.
    const auto grip = [&] {
        return finger.transform().position() + finger.transform().rotation() * Vector3(0.0f, -0.3f, 0.0f);
    };
    const Vector3 held = grip();
    float lowest = 0.0f, highest = 0.0f;
    for (int i = 0; i < 260; ++i) {  // 4.3 s: a sweep of two seconds each way, and more
        Step();
        const float z = SignedZ(finger.transform());
        lowest = std::min(lowest, z);
        highest = std::max(highest, z);
        ASSERT_NEAR((grip() - held).magnitude(), 0.0f, 1e-3f) << "the grip stays put, frame " << i;
    }
    // One degree of tolerance, because the angle is sampled once a frame and a frame need not fall
    // exactly on the turning point.
    EXPECT_NEAR(lowest, -75.0f, 1.0f);
    EXPECT_NEAR(highest, 75.0f, 1.0f);
}

TEST_F(FoamFingerTest, ColoursAndLooksFollowTheLevelAndTheEdition) {
    StillBoss();
    const engine::Color red{1, 0, 0, 1}, blue{0, 0, 1, 1};
    auto& plain = Finger();
    plain.plainLook = {"", "Plain"};
    plain.firstSpecialLook = {"", "Special"};
    plain.editionLookChance = 1.0f;
    GameModel::isRatedR = false;
    // One draw of red would prove little. If both colours were equally likely, 40 draws without a
    // blue one would come up once in 2^40 runs; the same count makes a missing blue below equally
    // telling.
    for (int i = 0; i < 40; ++i) {
        plain.changeColour();
        EXPECT_EQ(plain.colourSprite->color, red) << "the first half of a two-colour palette";
    }
    auto& upgraded = Finger(WeaponLevel::Upgraded);
    bool sawBlue = false;
    for (int i = 0; i < 40; ++i) {
        upgraded.changeColour();
        sawBlue = sawBlue || upgraded.colourSprite->color == blue;
    }
    EXPECT_TRUE(sawBlue) << "an upgraded finger draws from the whole palette";
    // The flag is static and outlives the test, so it is put back for the tests that follow.
    GameModel::isRatedR = true;
}

TEST_F(FoamFingerTest, APukeTakesTheHitsPlaceAndCompletesItsObjectiveOnlyWhileShowing) {
    BossScript& boss = StillBoss(100000.0f);
    auto& finger = Finger();
    // Makes the puke certain for both entries, so neither the level nor luck decides the outcome.
    finger.pukeChances = {1.0f, 1.0f};
    auto& head = *boss.head->GetComponent<engine::Collider>();
    for (const ObjectiveState state : {ObjectiveState::Unlocked, ObjectiveState::Showing}) {
        Objective(FoamFingerWeaponScript::kPukeObjective) = state;
        // Cleared in each round, so that the true expected below comes from this contact and not
        // from the round before.
        boss.isPlayingAction = false;
        finger.isSlashing = true;
        finger.hitCooldownTimer = 0.0f;
        const float before = boss.currentHP;
        finger.OnTriggerEnter(head);
        EXPECT_TRUE(boss.isPlayingAction) << "the boss throws up";
        EXPECT_GE(boss.currentHP, before) << "a puke deals no damage";
        // Compares two truths: the objective must be completed exactly when it was showing. An
        // unlocked one that completed would fail just like a showing one that did not.
        EXPECT_EQ(Objective(FoamFingerWeaponScript::kPukeObjective) == ObjectiveState::Completed,
                  state == ObjectiveState::Showing);
        StepSeconds(3.0f);
    }
}

// Supplies a boss with free-moving parts and a hammer ready to strike. Stiff() and Whole()
// describe the two ends of a knock-out flight; a boss restored only in part is neither, so a test
// asks for the one it means instead of negating the other.
class SmashHammerTest : public ThrownHandheldFixture {
protected:
    /// A boss whose head and body fly free, so its rig can be stiffened and given back.
    BossScript& FreeBoss(float hp) {
        BossScript& boss = MakeBoss(hp);
        // The bodies are left to the physics, and without this they would fall during the seconds
        // a flight takes.
        for (auto* body : boss.GetComponentsInChildren<engine::Rigidbody>()) body->useGravity = false;
        return boss;
    }
    SmashHammerWeaponScript& Hammer(float damage) {
        auto& hammer = Tool<SmashHammerWeaponScript>("Hammer", 1.5f, 0.3f);
        hammer.GetComponent<engine::Rigidbody>()->isKinematic = true;
        hammer.damage = {damage, damage};
        hammer.explosionForce = 1.0f;
        Step();
        // Set after the step, so that both values still hold when the test passes in its first
        // contact.
        hammer.isSlashing = true;
        hammer.hitCooldownTimer = 0.0f;
        return hammer;
    }
    // All three conditions belong together: the physics no longer moves the head, its collider no
    // longer blocks, and as a child of the body it travels and scales along with it.
    static bool Stiff(const BossScript& boss) {
        return boss.head->GetComponent<engine::Rigidbody>()->isKinematic &&
               boss.head->GetComponent<engine::Collider>()->isTrigger &&
               boss.head->transform().parent() == &boss.body->transform();
    }
    // Asks for each change to be undone, the head's parent being the boss itself again, and for
    // the boss to be no longer busy.
    static bool Whole(const BossScript& boss) {
        return !boss.head->GetComponent<engine::Rigidbody>()->isKinematic &&
               !boss.body->GetComponent<engine::Rigidbody>()->isKinematic &&
               !boss.head->GetComponent<engine::Collider>()->isTrigger &&
               boss.head->transform().parent() == &boss.transform() && !boss.isBusy;
    }
};

TEST_F(SmashHammerTest, AnOrdinaryHitThrowsThreeTimesHarderSideways) {
    BossScript& boss = FreeBoss(100000.0f);
    auto& hammer = Hammer(5.0f);
    auto* head = boss.head->GetComponent<engine::Rigidbody>();
    head->SetVelocity({1.0f, 0.0f, 0.0f});
    hammer.OnTriggerEnter(*boss.head->GetComponent<engine::Collider>());
    EXPECT_FALSE(boss.isBusy) << "hit points above the damage: no smash";
    // The sideways speed goes from 1 to 3. The lift of 1 is not multiplied; if it were, the next
    // line would read 3 as well.
    EXPECT_NEAR(head->velocity().x, 3.0f, 1e-4f);
    EXPECT_NEAR(head->velocity().y, 1.0f, 1e-4f) << "and the usual lift";
}

TEST_F(SmashHammerTest, TheKnockOutFliesTheStiffBossAtTheScreenAndGivesItBackWhole) {
    // Hit points of 4 against a damage of 5 make this blow a knock-out; the ordinary hit above had
    // 100000 against the same 5.
    BossScript& boss = FreeBoss(4.0f);
    auto& hammer = Hammer(5.0f);
    hammer.OnTriggerEnter(*boss.body->GetComponent<engine::Collider>());
    ASSERT_TRUE(boss.isBusy);
    EXPECT_TRUE(Stiff(boss));
    EXPECT_FALSE(hammer.GetComponent<engine::Collider>()->enabled);
    StepSeconds(1.5f);
    EXPECT_GT(boss.body->transform().localScale().x, 1.5f) << "indoors it grows toward the viewer";
    // With the cooldown cleared, the flight itself has to be what refuses the second smash. The
    // hammer's collider is off by now, so the contact is passed in by hand.
    hammer.hitCooldownTimer = 0.0f;
    hammer.OnTriggerEnter(*boss.body->GetComponent<engine::Collider>());
    EXPECT_TRUE(Stiff(boss)) << "no second smash while it flies";
    StepSeconds(2.0f);
    EXPECT_TRUE(Whole(boss));
    EXPECT_NEAR(boss.body->transform().localScale().x, 1.0f, 1e-3f);
    EXPECT_TRUE(hammer.GetComponent<engine::Collider>()->enabled);
    hammer.hitCooldownTimer = 0.0f;
    hammer.OnTriggerEnter(*boss.body->GetComponent<engine::Collider>());
    EXPECT_FALSE(boss.isBusy) << "a knocked-out boss is not smashed again";
}

TEST_F(SmashHammerTest, OutdoorsTheBossGoesUpShrinksAndLands) {
    BossScript& boss = FreeBoss(4.0f);
    auto& hammer = Hammer(5.0f);
    // Listing the current stage makes the hammer take the outdoor flight; it has to be in place
    // before the contact that starts it.
    hammer.outdoorStages = {PlayScene::CurrentStageID()};
    ASSERT_TRUE(hammer.isOutdoors());
    hammer.OnTriggerEnter(*boss.body->GetComponent<engine::Collider>());
    StepSeconds(1.0f);
    EXPECT_GT(boss.body->transform().localPosition().y, 1.0f) << "up into the sky";
    StepSeconds(1.5f);
    EXPECT_NEAR(boss.body->transform().localScale().x, 0.0f, 0.01f) << "shrunk to nothing";
    EXPECT_TRUE(boss.isBusy) << "waiting for its landing";
    // This makes 4.5 s in all. At 2.5 s the boss was shrunk to nothing but still busy, so the
    // landing and the return to full size fall into this last stretch.
    StepSeconds(2.0f);
    EXPECT_TRUE(Whole(boss));
    EXPECT_NEAR(boss.body->transform().localScale().x, 1.0f, 1e-3f);
}

TEST_F(SmashHammerTest, AHammerPutAwayInMidFlightGivesTheBossBack) {
    BossScript& boss = FreeBoss(4.0f);
    auto& hammer = Hammer(5.0f);
    hammer.OnTriggerEnter(*boss.body->GetComponent<engine::Collider>());
    StepSeconds(0.5f);
    engine::Object::Destroy(&hammer.gameObject());
    // Half a second and two frames are far too short for the flight to finish by itself, so the
    // boss can only be whole because the hammer gave it back on being destroyed.
    Step(2);
    EXPECT_TRUE(Whole(boss));
}

class ThrowingStarsTest : public ThrownHandheldFixture {
protected:
    void SetUp() override {
        // The base class has to go first: the lines below already use its scene and handler.
        ThrownHandheldFixture::SetUp();
        held_ = &TriggerPrefab<ShurikenSlashWeaponScript>("HeldStar", WeaponID::ThrowingStars);
        free_ = &TriggerPrefab<ShurikenWeaponScript>("FreeStar", WeaponID::ThrowingStars);
        auto* body = free_->GetComponent<engine::Rigidbody>();
        body->isKinematic = false;
        // Free stars need a body that the physics moves, but without gravity, since the homing
        // test expects the launch velocity to stay unchanged at first.
        body->useGravity = false;
        free_->lifetime = 20.0f;
        engine::GameObject& go = scene_->CreateGameObject("StarsManager");
        // The sound script sits on the manager's own object and is not assigned to the manager
        // anywhere here.
        loop_ = go.AddComponent<AudioRepeatScript>();
        manager_ = go.AddComponent<ShurikenWeaponManagerScript>();
        manager_->weaponPrefab = &held_->gameObject();
        manager_->shurikenPrefab = &free_->gameObject();
        manager_->weaponID = WeaponID::ThrowingStars;
        manager_->maxWeaponCount = {10, 10};
        handler_->currentWeaponID = WeaponID::ThrowingStars;
        Step();
    }
    /// The free stars alive (not the prefab).
    std::vector<ShurikenWeaponScript*> FreeStars() const {
        auto stars = scene_->FindObjectsOfType<ShurikenWeaponScript>();
        // The search also returns the prefab and stars already marked as destroyed; neither is a
        // star in flight.
        std::erase_if(stars, [&](auto* s) { return s == free_ || s->isDestroyed; });
        return stars;
    }
    ShurikenSlashWeaponScript* held_ = nullptr;
    // New stars are made from this prefab, so a setting changed here reaches the stars spawned
    // afterwards.
    ShurikenWeaponScript* free_ = nullptr;
    AudioRepeatScript* loop_ = nullptr;
    ShurikenWeaponManagerScript* manager_ = nullptr;
};

TEST_F(ThrowingStarsTest, LiftingOffTheBossThrowsAStarAndLiftingOnItThrowsNone) {
    BossScript& boss = StillBoss();
    const Vector3 a{-1.0f, 0.2f, 0.0f}, b{-0.6f, 0.2f, 0.0f};
    manager_->WeaponManagerAction(nullptr, a, a, TouchType::Began);
    ASSERT_TRUE(manager_->slashWeapon);
    manager_->WeaponManagerAction(nullptr, a, b, TouchType::Moved);
    manager_->WeaponManagerAction(&boss.head->gameObject(), a, b, TouchType::Ended);
    EXPECT_EQ(manager_->slashWeapon->transform().position(), OrloConst::offScreenPosition) << "parked";
    EXPECT_FALSE(loop_->isLooping) << "the loop sound stops";
    Step();
    EXPECT_TRUE(FreeStars().empty()) << "lifted on the boss";
    manager_->WeaponManagerAction(nullptr, a, a, TouchType::Began);
    manager_->WeaponManagerAction(nullptr, a, {-0.8f, 0.2f, 0.0f}, TouchType::Moved);
    // The last stretch runs from -0.8 to -0.5, that is to the right, so the thrown star must have
    // a positive x velocity.
    manager_->WeaponManagerAction(nullptr, a, {-0.5f, 0.2f, 0.0f}, TouchType::Ended);
    Step();
    const auto stars = FreeStars();
    ASSERT_EQ(stars.size(), 1u);
    EXPECT_GT(stars.front()->GetComponent<engine::Rigidbody>()->velocity().x, 0.0f) << "along the last stretch";
}

TEST_F(ThrowingStarsTest, AFreeStarFliesFreeForASecondThenHomesNoFasterThanItsLimit) {
    BossScript& boss = StillBoss();
    // Launches to the left while the boss stands near x = 0 on the right. A velocity toward the
    // body later on can therefore only come from the homing.
    const Vector3 from{-1.2f, 0.9f, 0.0f}, to{-1.4f, 0.9f, 0.0f};
    manager_->SpawnShuriken(nullptr, from, to, 60.0f, TouchType::Ended);
    Step();
    ASSERT_EQ(FreeStars().size(), 1u);
    const engine::Ref<ShurikenWeaponScript> star = FreeStars().front();
    auto* body = star->GetComponent<engine::Rigidbody>();
    const Vector3 launch = body->velocity();
    StepSeconds(0.8f);
    EXPECT_FALSE(star->isHoming);
    EXPECT_NEAR((body->velocity() - launch).magnitude(), 0.0f, 1e-3f) << "no steering yet";
    // The star was still flying straight at 0.8 s; this brings it to 1.2 s, past the free second.
    StepSeconds(0.4f);
    ASSERT_TRUE(star);
    EXPECT_TRUE(star->isHoming);
    const Vector3 toBody = boss.body->transform().position() - star->transform().position();
    EXPECT_GT(Vector3::Dot(body->velocity(), toBody), 0.0f) << "pulled toward the body";
    EXPECT_LE(body->velocity().magnitude(), star->maxSpeed + 1e-3f);
}

TEST_F(ThrowingStarsTest, AFreeStarCutsTheBossAndSticksOrGoes) {
    BossScript& boss = StillBoss(100000.0f);
    for (const bool destroyAfterHit : {false, true}) {
        free_->destroyAfterHit = destroyAfterHit;
        auto* star = dynamic_cast<ShurikenWeaponScript*>(
            manager_->SpawnShuriken(nullptr, {-1.0f, 0.0f, 0.0f}, {-0.9f, 0.0f, 0.0f}, 10.0f, TouchType::Ended));
        ASSERT_NE(star, nullptr);
        // Taken before the step, because the star may be destroyed in it; from there on only the
        // Ref may be asked, not the raw pointer.
        const engine::Ref<ShurikenWeaponScript> ref = star;
        Step();
        const float before = boss.currentHP;
        star->OnTriggerEnter(*boss.body->GetComponent<engine::Collider>());
        EXPECT_LT(boss.currentHP, before);
        EXPECT_TRUE(star->isStuckToBoss);
        EXPECT_EQ(star->transform().parent(), &boss.body->transform());
        EXPECT_FALSE(star->GetComponent<engine::Collider>()->enabled);
        Step();
        // A star that is already gone and one that is merely marked as destroyed both count as
        // removed.
        EXPECT_EQ(!ref || ref->isDestroyed, destroyAfterHit);
        if (ref) {
            EXPECT_EQ(ref->GetComponent<engine::Rigidbody>(), nullptr) << "no body once stuck";
        }
    }
}

TEST_F(ThrowingStarsTest, TheHeldStarCutsAPartItRestsOnOnceASecond) {
    BossScript& boss = StillBoss(100000.0f);
    manager_->WeaponManagerAction(nullptr, {}, {}, TouchType::Began);
    ShurikenSlashWeaponScript* held = dynamic_cast<ShurikenSlashWeaponScript*>(manager_->slashWeapon.Get());
    ASSERT_NE(held, nullptr);
    Step();
    auto& body = *boss.body->GetComponent<engine::Collider>();
    int cuts = 0;
    // The contact is reported in every frame and the star's own cooldown decides which ones cut:
    // at 0, 1 and 2 s within the 2.5 s, which makes three.
    for (int frame = 0; frame < 150; ++frame) {  // 2.5 s resting on the body
        const float before = boss.currentHP;
        held->OnTriggerStay(body);
        cuts += boss.currentHP < before ? 1 : 0;
        Step();
    }
    EXPECT_EQ(cuts, 3);
}

TEST_F(ThrowingStarsTest, WithoutACapNoStarIsEvicted) {
    StillBoss();
    // A negative limit means no limit. Taken as a plain number, -1 would put even the first star
    // over it.
    manager_->maxWeaponCount = {-1, -1};
    for (int i = 0; i < 4; ++i) {  // apart, or they would cut each other
        // Gives x = -1.6, -1.2, -0.8 and -0.4. All four fly straight up, so they keep their
        // distance of 0.4.
        const float x = -1.6f + 0.4f * static_cast<float>(i);
        manager_->SpawnShuriken(nullptr, {x, 0.6f, 0.0f}, {x, 0.9f, 0.0f}, 10.0f, TouchType::Ended);
    }
    Step(2);
    EXPECT_EQ(FreeStars().size(), 4u);
    EXPECT_EQ(manager_->GetWeaponCount(), 4);
}

}  // namespace
}  // namespace game::testing
