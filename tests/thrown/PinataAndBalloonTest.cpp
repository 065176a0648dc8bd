// The pinata (hung under the roof on its hinge, worn down by contacts, its candy burst) and the
// balloon bomb (upright, popped by a tap, gone quietly out of the stage's band).
#include <cmath>
#include <string>

#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SpriteRenderer.h"
#include "game/boss/BodyPart.h"
#include "game/boss/BossScript.h"
#include "game/play/StageScript.h"
#include "game/toolkit/DraggableObject.h"
#include "game/weapons/thrown/BalloonScript.h"
#include "game/weapons/thrown/PinataCandyWeaponScript.h"
#include "game/weapons/thrown/PinataWeaponManager.h"
#include "game/weapons/thrown/PinataWeaponScript.h"
#include "tests/thrown/ThrownFixture.h"

namespace game::testing {
namespace {

using engine::GameObject;
using engine::Vector3;

// The tests spawn pinatas, candies and balloons from their prefabs, or make pinatas through the
// manager on a real stage, and then call the collision, touch and torque methods directly. Damage
// is judged by the boss's health before and after a call, and a burst by the number of candy
// sprites in the scene. Effects such as damage and candy show as soon as the call returns, while a
// destroyed object is looked for only after a step or a wait. Hanging depends on the hook's height
// against hangHeight, which is tested both with a set value and with the stage's roof.
class PinataAndBalloonTest : public ThrownFixture {
protected:
    PinataWeaponScript& Pinata(int level = 0) {
        auto& pinata = Spawn<PinataWeaponScript>("PinataWeapon", {3.0f, 3.0f, -0.54f}, level);
        // Held still, so gravity neither drops it nor adds contacts of its own to those the test
        // sends.
        pinata.GetComponent<engine::Rigidbody>()->isKinematic = true;
        return pinata;
    }
    int Candies() const {
        int n = 0;
        for (const auto* sprite : scene_->FindObjectsOfType<engine::SpriteRenderer>()) {
            // An object marked for destruction can still be found until it is removed, so it is
            // left out of the count.
            if (sprite->spriteName() == "Candy1" && !sprite->gameObject().IsMarkedForDestroy()) ++n;
        }
        return n;
    }
    BalloonScript& Balloon(const Vector3& at = {3.0f, 1.0f, -0.54f}) {
        return Spawn<BalloonScript>("BalloonBombWeapon", at);
    }
};

TEST_F(PinataAndBalloonTest, ContactsWearItDownUntilItBurstsIntoCandy) {
    GameObject& wall = Wall(-6.0f, 3.0f);
    PinataWeaponScript& pinata = Pinata();
    // Enough for two contacts of 100 without bursting; the third uses it up.
    pinata.health = 300.0f;
    engine::Ref<PinataWeaponScript> ref = &pinata;
    pinata.OnCollisionEnter(Hit(wall, 100.0f));
    pinata.OnCollisionEnter(Hit(wall, 100.0f));
    EXPECT_EQ(Candies(), 0);
    pinata.OnCollisionEnter(Hit(wall, 100.0f));
    // Thirty candies at level 0; the upgraded pinata at level 1 makes fifty.
    EXPECT_EQ(Candies(), 30);
    EXPECT_EQ(pinata.GetComponent<engine::SpriteRenderer>()->spriteName(), "Pinata_broken");
    // The broken pinata stays in the scene for a while: still there at 2.8 seconds after the
    // burst, gone by 3.2.
    Wait(2.8f);
    EXPECT_TRUE(ref);
    Wait(0.4f);
    EXPECT_FALSE(ref);
}

TEST_F(PinataAndBalloonTest, ABurstOnTheBossHurtsHimOnceAndAnUpgradedPinataMakesMoreCandy) {
    BossScript& boss = MakeBoss();
    PinataWeaponScript& pinata = Pinata(1);
    const float hp = boss.currentHP;
    pinata.OnCollisionEnter(Hit(boss.body->gameObject(), 350.0f));
    const float afterBurst = boss.currentHP;
    EXPECT_LT(afterBurst, hp);
    // A repeat of the blow that burst it: it must neither hurt the boss again nor add candies to
    // the fifty counted below.
    pinata.OnCollisionEnter(Hit(boss.body->gameObject(), 350.0f));
    EXPECT_FLOAT_EQ(boss.currentHP, afterBurst);
    EXPECT_EQ(Candies(), 50);
}

// The candies burst in a heap inside their pinata: touching one another or the pinata keeps their
// one hit for the boss (or whatever else they meet first).
TEST_F(PinataAndBalloonTest, CandiesKeepTheirHitPastOtherCandiesAndThePinata) {
    BossScript& boss = MakeBoss();
    GameObject& wall = Wall(-6.0f, 3.0f);
    PinataWeaponScript& pinata = Pinata();
    auto& first = Spawn<PinataCandyWeaponScript>("Candy1", {2.0f, 3.0f, -0.54f});
    auto& second = Spawn<PinataCandyWeaponScript>("Candy1", {2.2f, 3.0f, -0.54f});
    first.OnCollisionEnter(Hit(second.gameObject(), 4.0f));
    first.OnCollisionEnter(Hit(pinata.gameObject(), 4.0f));
    EXPECT_FALSE(first.hasCollided);
    // The tally is static and may hold hits from earlier tests, so only its growth by one is
    // checked.
    const int candyHits = PinataWeaponScript::tally.candyHits;
    const float hp = boss.currentHP;
    first.OnCollisionEnter(Hit(boss.head->gameObject(), 4.0f));
    EXPECT_LT(boss.currentHP, hp);
    EXPECT_EQ(PinataWeaponScript::tally.candyHits, candyHits + 1);
    second.OnCollisionEnter(Hit(wall, 4.0f));  // the floor or a wall uses it up
    const float afterFirst = boss.currentHP;
    // The same blow on the head that hurt him from the first candy does nothing here, because the
    // wall has spent this candy's hit.
    second.OnCollisionEnter(Hit(boss.head->gameObject(), 4.0f));
    EXPECT_FLOAT_EQ(boss.currentHP, afterFirst);
}

TEST_F(PinataAndBalloonTest, ItHangsOnlyOnceItsHookIsLowEnough) {
    PinataWeaponScript& pinata = Pinata();
    // Set below the hook of a pinata spawned at y = 3, so the first step must leave it unhung and
    // without a joint.
    pinata.hangHeight = 2.0f;  // the hook starts above it
    Step();
    EXPECT_FALSE(pinata.isHung);
    EXPECT_EQ(pinata.GetComponent<engine::HingeJoint>(), nullptr);
    // Now the hook is under 2, and the next step hangs it.
    pinata.transform().SetPosition({3.0f, 1.5f, -0.54f});
    Step();
    EXPECT_TRUE(pinata.isHung);
    auto* hinge = pinata.GetComponent<engine::HingeJoint>();
    ASSERT_NE(hinge, nullptr);
    // An axis along z lets it swing within the plane of the stage.
    EXPECT_NEAR(hinge->axis.z, -1.0f, 1e-6f);
    // There is no connected body: it hangs from a fixed point and not from another rigidbody.
    EXPECT_FALSE(hinge->connectedBody);
}

TEST_F(PinataAndBalloonTest, ThePinataAppearsUnderTheRoofAboveTheMiddleOfTheSwipe) {
    // x is the middle of the swipe, (-1 + 3) / 2 = 1. y comes from the roof alone, 2.5 - 0.4 =
    // 2.1, whatever the heights of the swipe's ends.
    const Vector3 at = PinataWeaponManager::SpawnPoint({-1.0f, 0.0f, 0.0f}, {3.0f, 1.0f, 0.0f}, 2.5f);
    EXPECT_FLOAT_EQ(at.x, 1.0f);
    EXPECT_FLOAT_EQ(at.y, 2.1f);
}

TEST_F(PinataAndBalloonTest, APinataMadeAsTheStageAppearsHangsUnderTheRoofLikeALaterOne) {
    stageHandler_->SelectStage(StageID::Classroom);
    handler_->SelectWeapon(WeaponID::Pinata);
    Step(2);  // the stage appears, then starts
    const StageScript* stage = play_scene_->GetCurrentStage();
    ASSERT_NE(stage, nullptr);
    ASSERT_TRUE(stage->roof);
    const auto* box = stage->roof->GetComponent<engine::BoxCollider>();
    ASSERT_NE(box, nullptr);
    // The roof's underside is its centre less half its height: a roof centred at 3 and 1 high
    // would have its face at 2.5.
    const float roofFace = stage->roof->transform().position().y - box->size.y / 2.0f;
    ASSERT_GT(roofFace, 0.5f) << "a roof taken at 0 would not show";
    WeaponManager* manager = handler_->currentWeaponManager.Get();
    ASSERT_NE(manager, nullptr);
    struct Case {
        const char* when;
        float after;
    };
    // Both cases must meet the same expectations, so a pinata made before the stage has settled
    // may not take a different roof height.
    const Case cases[] = {{"as the stage starts", 0.0f}, {"once the stage has settled", 0.6f}};
    float x = -1.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.when);
        Wait(c.after);
        // The two pinatas stand at x = 0 and x = 1; the height given here is 0, so the height
        // checked below must come from the roof.
        const Vector3 at{x += 1.0f, 0.0f, -0.54f};
        const engine::Ref<WeaponScript> made(manager->CreateWeapon(nullptr, at, at, 0.0f, TouchType::Ended));
        ASSERT_TRUE(made);
        EXPECT_NEAR(made->transform().position().y, roofFace - PinataWeaponManager::kBelowRoof, 1e-4f);
        // The pinata starts in this step, and hangHeight and isHung are read only afterwards.
        Step();
        ASSERT_TRUE(made);
        const auto* pinata = made->GetComponent<PinataWeaponScript>();
        ASSERT_NE(pinata, nullptr);
        EXPECT_NEAR(pinata->hangHeight, roofFace + PinataWeaponScript::kHangAboveRoof, 1e-4f);
        EXPECT_TRUE(pinata->isHung) << "its hook is under the roof at once";
    }
}

TEST_F(PinataAndBalloonTest, ATapPopsTheBalloonWithABlastOtherTouchesDoNothing) {
    BossScript& boss = MakeBoss();
    // Just 0.3 beside the head, close enough for the blast to reach him.
    BalloonScript& balloon = Balloon(boss.head->transform().position() + Vector3{0.3f, 0.0f, 0.0f});
    engine::Ref<BalloonScript> ref = &balloon;
    const float hp = boss.currentHP;
    balloon.WeaponAction(nullptr, {}, {}, TouchType::Moved);
    balloon.WeaponAction(nullptr, {}, {}, TouchType::Ended);
    Step();
    EXPECT_TRUE(ref);
    balloon.WeaponAction(nullptr, {}, {}, TouchType::Began);
    // Checked before any step: the damage is done within the tap itself, and the balloon is gone
    // one step later.
    EXPECT_LT(boss.currentHP, hp);  // the head was in the blast
    Step();
    EXPECT_FALSE(ref);
}

TEST_F(PinataAndBalloonTest, ABalloonWithoutABlastEffectPopsSilentlyAndOneOutOfTheBandGoes) {
    BossScript& boss = MakeBoss();
    // Placed right on the head, so unchanged health cannot be put down to distance.
    BalloonScript& silent = Balloon(boss.head->transform().position());
    // With no blast effects to choose from, the tap removes the balloon but harms nobody.
    silent.blastEffectPrefabs = {};
    engine::Ref<BalloonScript> silentRef = &silent;
    const float hp = boss.currentHP;
    silent.WeaponAction(nullptr, {}, {}, TouchType::Began);
    EXPECT_FLOAT_EQ(boss.currentHP, hp);
    Step();
    EXPECT_FALSE(silentRef);
    for (const float y : {1.0f, -1.0f}) {
        SCOPED_TRACE(y);
        BalloonScript& balloon = Balloon({3.0f, 0.0f, -0.54f});
        engine::Ref<BalloonScript> ref = &balloon;
        // Puts the balloon 0.1 beyond the band, above it in the first round and below it in the
        // second: a popHeight of 4 would give 4.1 and -4.1.
        balloon.transform().SetPosition({3.0f, y * (balloon.popHeight + 0.1f), -0.54f});
        // Held still, so it cannot drift back into the band before the script checks its height.
        balloon.GetComponent<engine::Rigidbody>()->isKinematic = true;
        Step(2);
        EXPECT_FALSE(ref);
    }
}

TEST_F(PinataAndBalloonTest, TheUprightTorqueTurnsATiltedBalloonBack) {
    BalloonScript& balloon = Balloon();
    // Tilted to the right (its up leaning toward +x), the push turns it back anticlockwise.
    const Vector3 tilted = engine::Quaternion::Euler(0.0f, 0.0f, -30.0f) * Vector3::up;
    // Turned by -30 degrees, up is about (0.5, 0.87). A positive torque about z turns
    // anticlockwise, back toward (0, 1).
    EXPECT_GT(balloon.UprightTorque(Vector3::zero, tilted).z, 0.0f);
    // Upright and not turning, it needs no push, so the torque must vanish.
    EXPECT_NEAR(balloon.UprightTorque(Vector3::zero, Vector3::up).magnitude(), 0.0f, 1e-6f);
    // Already turning back fast, the look-ahead sees it overshoot and brakes.
    EXPECT_LT(balloon.UprightTorque({0.0f, 0.0f, 4.0f}, tilted).z, 0.0f);
}

}  // namespace
}  // namespace game::testing
