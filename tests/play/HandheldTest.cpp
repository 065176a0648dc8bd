// Held weapons: the melee hit-speed thresholds and cool-down, the machete sticking and its
// blood, the plank's hinge.
#include "engine/physics/Collision.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/HingeJoint.h"
#include "game/weapons/handheld/MacheteWeaponScript.h"
#include "game/weapons/handheld/MeleeWeaponScript.h"
#include "game/weapons/handheld/PlankWeaponScript.h"
#include "tests/play/PlayFixture.h"

namespace game::testing {
namespace {

// Drives held weapons through hand-made contacts, so that the speed, the part hit and the weapon's
// own touching collider can be chosen one by one. Held makes the weapon, SetSpeed gives its body a
// speed and Hit builds the contact passed to OnCollisionEnter. The results are read from the
// boss's health, the weapon's flags and the joints on the weapon. Cool-downs and joint lifetimes
// run on scene time, so the tests either step past them or clear the flag by hand.
class HandheldTest : public PlayFixture {
protected:
    template <typename W>
    W& Held(const char* name) {
        engine::GameObject& go = MakeBox(name, 1.0f, 0.6f);
        // Without gravity the weapon does not fall while the scene is stepped, which would add to
        // the speed a test has set.
        go.AddComponent<engine::Rigidbody>()->useGravity = false;
        auto* weapon = go.AddComponent<W>();
        weapon->damage = {10.0f, 10.0f};
        weapon->lifetime = 0.0f;
        return *weapon;
    }
    // The own collider says which part of the weapon touched: the machete's handle and the plank's
    // hook are told apart by it. Null stands for a contact on no such special part.
    static engine::Collision Hit(engine::GameObject& other, engine::Collider* own, const engine::Vector3& relative) {
        engine::Collision contact;
        contact.gameObject = &other;
        contact.collider = other.GetComponent<engine::Collider>();
        contact.relativeVelocity = relative;
        engine::ContactPoint point;
        point.thisCollider = own;
        point.otherCollider = contact.collider;
        contact.contacts.push_back(point);
        return contact;
    }
    // Takes the squared speed, as the thresholds are squared: 9 becomes a velocity of 3 along x.
    static void SetSpeed(WeaponScript& weapon, float sqrSpeed) {
        weapon.GetComponent<engine::Rigidbody>()->SetVelocity({std::sqrt(sqrSpeed), 0.0f, 0.0f});
    }
};

TEST_F(HandheldTest, AMeleeHitNeedsItsOwnSpeedAndHonoursTheCooldown) {
    BossScript& boss = MakeBoss(200.0f);
    auto& weapon = Held<MeleeWeaponScript>("Bat");
    Step();
    struct Case {
        float ownSqrSpeed;
        float relativeSqrSpeed;
        bool hits;
    };
    // The second case shows that the weapon's own speed decides: 4.99 is too slow even with a
    // squared relative speed of 400, while exactly 5 is enough.
    for (const Case c : {Case{5.0f, 0.0f, true}, Case{4.99f, 400.0f, false}, Case{20.0f, 0.0f, true}}) {
        // Cleared so that the hit before does not block this one, and speed alone decides.
        weapon.isHitCoolingDown = false;
        SetSpeed(weapon, c.ownSqrSpeed);
        const float before = boss.currentHP;
        weapon.OnCollisionEnter(Hit(boss.body->gameObject(), nullptr, {std::sqrt(c.relativeSqrSpeed), 0, 0}));
        EXPECT_EQ(boss.currentHP < before - 1.0f, c.hits) << c.ownSqrSpeed;
    }
    // A second hit 0.3 s later falls in the cool-down; after 0.5 s it counts again.
    const float before = boss.currentHP;
    // The last case of the loop landed a hit and started the cool-down, so the two waits reach 0.3
    // s and 0.6 s after it.
    StepSeconds(0.3f);
    SetSpeed(weapon, 20.0f);
    weapon.OnCollisionEnter(Hit(boss.body->gameObject(), nullptr, {}));
    EXPECT_GT(boss.currentHP, before - 1.0f) << "no hit during the cool-down (the boss may heal a little)";
    StepSeconds(0.3f);
    SetSpeed(weapon, 20.0f);
    weapon.OnCollisionEnter(Hit(boss.body->gameObject(), nullptr, {}));
    EXPECT_LT(boss.currentHP, before);
}

TEST_F(HandheldTest, TheMacheteSticksIntoThePartItHitsAndLetsGo) {
    BossScript& boss = MakeBoss(200.0f);
    auto& machete = Held<MacheteWeaponScript>("Machete");
    Step();
    // No speed is set on the machete itself; the contact carries the relative speed of 5, and the
    // hit still lands.
    machete.OnCollisionEnter(Hit(boss.body->gameObject(), nullptr, {5.0f, 0, 0}));
    EXPECT_LT(boss.currentHP, 200.0f);
    auto* joint = machete.GetComponent<engine::FixedJoint>();
    // Sticking is a random roll, so this rests on the seed and on how many random numbers were
    // drawn before it. An added draw earlier in the test can turn the result.
    ASSERT_NE(joint, nullptr) << "this seed's stab roll sticks";
    EXPECT_EQ(joint->connectedBody.Get(), boss.body->GetComponent<engine::Rigidbody>());
    EXPECT_FLOAT_EQ(joint->breakForce, MacheteWeaponScript::kStickBreakForce);
    EXPECT_FALSE(machete.canStab);
    // The Ref turns empty when the joint is destroyed, where the plain pointer would dangle.
    const engine::Ref<engine::FixedJoint> stuck = joint;
    StepSeconds(1.1f);
    EXPECT_TRUE(machete.canStab);
    // The two waits add up to 5.2 s after the hit.
    StepSeconds(4.1f);
    EXPECT_FALSE(stuck) << "the joint is gone by 5 s";
}

TEST_F(HandheldTest, TheMacheteHandleDealsNoDamageButStartsTheCooldown) {
    BossScript& boss = MakeBoss(200.0f);
    auto& machete = Held<MacheteWeaponScript>("Machete");
    engine::GameObject& handle = scene_->CreateGameObject(std::string(MacheteWeaponScript::kNonHittingPartName));
    handle.transform().SetParent(&machete.transform(), false);
    auto* handleCollider = handle.AddComponent<engine::BoxCollider>();
    Step();
    // The contact matches the one that sticks in the test above except for the handle's collider,
    // so the missing damage and joint come from the handle alone.
    machete.OnCollisionEnter(Hit(boss.body->gameObject(), handleCollider, {5.0f, 0, 0}));
    EXPECT_FLOAT_EQ(boss.currentHP, 200.0f);
    EXPECT_TRUE(machete.isHitCoolingDown);
    EXPECT_EQ(machete.GetComponent<engine::FixedJoint>(), nullptr);
}

TEST_F(HandheldTest, TheThirdMacheteHitAlwaysBloodiesTheBlade) {
    // With 1000 health the boss is far from beaten after three hits of 10.
    BossScript& boss = MakeBoss(1000.0f);
    auto& machete = Held<MacheteWeaponScript>("Machete");
    engine::GameObject& blood = scene_->CreatePrefab("BloodOverlay");
    blood.AddComponent<engine::SpriteRenderer>();
    machete.bloodPrefab = &blood;
    Step();
    for (int i = 0; i < 3; ++i) {
        // No time passes in the loop, so the cool-down is cleared by hand to let all three hits
        // count. Turning canStab off keeps the blade from sticking on the way.
        machete.isHitCoolingDown = false;
        machete.canStab = false;
        machete.OnCollisionEnter(Hit(boss.body->gameObject(), nullptr, {5.0f, 0, 0}));
    }
    bool bloodied = false;
    // The blood is a direct child of the machete and is known by its name.
    for (engine::Transform* child : machete.transform().children()) {
        bloodied = bloodied || child->gameObject().name() == MacheteWeaponScript::kBloodObjectName;
    }
    EXPECT_TRUE(bloodied);
    EXPECT_EQ(MacheteWeaponScript::BloodSuffix(0), "A");
    EXPECT_EQ(MacheteWeaponScript::BloodSuffix(2), "B");
    EXPECT_EQ(MacheteWeaponScript::BloodSuffix(5), "C");
}

TEST_F(HandheldTest, ThePlankHooksOnlyGentlyOntoHeadOrBody) {
    BossScript& boss = MakeBoss(200.0f);
    auto& plank = Held<PlankWeaponScript>("Plank");
    engine::GameObject& hook = scene_->CreateGameObject(std::string(PlankWeaponScript::kAttachingPartName));
    hook.transform().SetParent(&plank.transform(), false);
    auto* hookCollider = hook.AddComponent<engine::BoxCollider>();
    auto* hand = MakePart(boss.gameObject(), boss, "LeftHand", BodyPartType::LeftHand, {-0.3f, 0, -0.5f});
    Step();
    struct Case {
        engine::GameObject* part;
        float sqrSpeed;
        engine::Collider* on;
        bool attaches;
    };
    // Each of the first three cases breaks one condition: too fast, the wrong part, not touching
    // with the hook. The last one meets them all.
    for (const Case c : {Case{&boss.body->gameObject(), 9.0f, hookCollider, false},
                         Case{&hand->gameObject(), 1.0f, hookCollider, false},
                         Case{&boss.body->gameObject(), 1.0f, nullptr, false},
                         Case{&boss.body->gameObject(), 1.0f, hookCollider, true}}) {
        SetSpeed(plank, c.sqrSpeed);
        // Cleared so that a refusal comes from the case itself and not from the block.
        plank.isAttachBlocked = false;
        const std::size_t before = plank.GetComponents<engine::HingeJoint>().size();
        plank.OnCollisionEnter(Hit(*c.part, c.on, {}));
        EXPECT_EQ(plank.GetComponents<engine::HingeJoint>().size() > before, c.attaches) << c.sqrSpeed;
    }
    EXPECT_TRUE(plank.isAttachBlocked);
    EXPECT_FLOAT_EQ(plank.GetComponent<engine::HingeJoint>()->breakForce, plank.attachBreakForce);
}

TEST_F(HandheldTest, AHeadCarriedByThePlankIsHeldAtTenThousandThenDropped) {
    BossScript& boss = MakeBoss(200.0f);
    Step();
    engine::Ref<engine::HingeJoint> carried;
    // Carrying is a matter of chance. At three in ten, thirty tries all fail with a probability of
    // 0.7^30, about 2 in 100,000.
    for (int attempt = 0; attempt < 30 && !carried; ++attempt) {
        auto& plank = Held<PlankWeaponScript>("Plank");
        engine::GameObject& hook = scene_->CreateGameObject(std::string(PlankWeaponScript::kAttachingPartName));
        hook.transform().SetParent(&plank.transform(), false);
        auto* hookCollider = hook.AddComponent<engine::BoxCollider>();
        Step();
        SetSpeed(plank, 0.5f);
        plank.OnCollisionEnter(Hit(boss.head->gameObject(), hookCollider, {}));
        auto* joint = plank.GetComponent<engine::HingeJoint>();
        ASSERT_NE(joint, nullptr);
        // Both outcomes leave a hinge on the plank; its break force tells whether the head is
        // carried.
        if (joint->breakForce == PlankWeaponScript::kCarryBreakForce) carried = joint;
    }
    ASSERT_TRUE(carried) << "about three gentle head touches in ten carry the head";
    StepSeconds(2.9f);
    ASSERT_TRUE(carried);
    EXPECT_FLOAT_EQ(carried->breakForce, PlankWeaponScript::kCarryBreakForce);
    StepSeconds(0.2f);
    // By 3.1 s the force has dropped to zero, and the joint may already have given way, so a
    // missing joint is accepted here.
    if (carried) {
        EXPECT_FLOAT_EQ(carried->breakForce, 0.0f);
    }
    Step(2);
    EXPECT_FALSE(carried) << "a joint with no break force gives way at the next step";
}

TEST_F(HandheldTest, ATouchOnAHeldWeaponDoesNothing) {
    auto& weapon = Held<MeleeWeaponScript>("Bat");
    Step();
    weapon.WeaponAction(&weapon.gameObject(), {0, 0, 0}, {1, 1, 0}, TouchType::Ended);
    EXPECT_FALSE(weapon.hasCollided);
}

}  // namespace
}  // namespace game::testing
