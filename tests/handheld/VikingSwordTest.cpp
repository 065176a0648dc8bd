// The viking sword: only its tip sticks into the boss (for five seconds, again after one), its
// handle hurts nothing, the release hurls it at the boss's body, and a knock-out by it always
// takes the head in the rated edition.
#include "engine/physics/FixedJoint.h"
#include "game/weapons/handheld/MacheteWeaponScript.h"
#include "game/weapons/handheld/VikingSwordWeaponScript.h"
#include "tests/handheld/HandheldFixture.h"

namespace game::testing {
namespace {

using engine::Vector3;

// A sword is built with a tip and a handle as named child colliders, and contacts are made up so
// that each one says which of the sword's colliders touched the boss. That collider decides
// whether the sword sticks, merely hurts or does nothing. The other tests cover the throw at the
// release and the knock-out, which reaches the sword through the static onBossDeath event and not
// through a contact.
class VikingSwordTest : public HandheldFixture {
protected:
    VikingSwordWeaponScript& Sword() {
        auto& sword = Tool<VikingSwordWeaponScript>("VikingSword", -1.0f, 0.0f);
        sword.weaponID = WeaponID::VikingSword;
        // The children carry the names that the scripts define as constants, so renaming a part
        // there carries over to this test.
        for (const auto name : {VikingSwordWeaponScript::kTipName, MacheteWeaponScript::kNonHittingPartName}) {
            engine::GameObject& part = scene_->CreateGameObject(std::string(name));
            part.transform().SetParent(&sword.transform(), false);
            part.AddComponent<engine::BoxCollider>()->size = {0.05f, 0.05f, 0.05f};
        }
        return sword;
    }
    /// A fast contact of the sword's collider named WITH (empty: its own) on PART.
    static engine::Collision Hit(VikingSwordWeaponScript& sword, engine::GameObject& part, std::string_view with) {
        engine::Collision contact = Touch(part, {3.0f, 0.0f, 0.0f});
        engine::Collider* own = sword.GetComponent<engine::Collider>();
        for (engine::Transform* child : sword.transform().children()) {
            if (child->gameObject().name() == with) own = child->gameObject().GetComponent<engine::Collider>();
        }
        // Only this field tells a tip contact from a handle contact; the rest of the collision is
        // the same.
        contact.contacts[0].thisCollider = own;
        return contact;
    }
    static int Joints(const VikingSwordWeaponScript& sword) {
        return static_cast<int>(sword.gameObject().GetComponents<engine::FixedJoint>().size());
    }
};

TEST_F(VikingSwordTest, OnlyTheTipSticksAndTheHandleHurtsNothing) {
    BossScript& boss = StillBoss(100000.0f);
    auto& sword = Sword();
    Step();
    struct Case {
        std::string_view with;
        bool sticks;
        bool hurts;
    };
    // The tip comes last because its stab blocks further stabs for a second and leaves a joint
    // that would upset the counts of the other cases.
    for (const Case c : {Case{"", false, true}, Case{MacheteWeaponScript::kNonHittingPartName, false, false},
                         Case{VikingSwordWeaponScript::kTipName, true, true}}) {
        const float before = boss.currentHP;
        sword.OnCollisionEnter(Hit(sword, boss.body->gameObject(), c.with));
        EXPECT_EQ(Joints(sword), c.sticks ? 1 : 0) << c.with;
        EXPECT_EQ(boss.currentHP < before, c.hurts) << c.with;
        EXPECT_TRUE(sword.isHitCoolingDown) << c.with;
        // Lets the hit cool-down run out before the next contact. Even the harmless handle contact
        // starts one.
        StepSeconds(0.52f);
    }
    ASSERT_FALSE(sword.canStab);
    // It is now 0.52 s after the stab: the hit cool-down is over, but the stab's own one-second
    // wait is not.
    sword.OnCollisionEnter(Hit(sword, boss.head->gameObject(), VikingSwordWeaponScript::kTipName));
    EXPECT_EQ(Joints(sword), 1) << "no second stab within a second";
    // This makes 1.12 s since the stab, past the one-second wait.
    StepSeconds(0.6f);
    EXPECT_TRUE(sword.canStab);
    // This makes 5.12 s since the stab, just past the five seconds it holds.
    StepSeconds(4.0f);
    EXPECT_EQ(Joints(sword), 0) << "the stab lets go after five seconds";
    const float before = boss.currentHP;
    engine::Collision slow = Hit(sword, boss.body->gameObject(), VikingSwordWeaponScript::kTipName);
    // Stabbing is possible again by now, so the speed of 1 instead of 3 is the only thing that can
    // refuse this contact.
    slow.relativeVelocity = {1.0f, 0.0f, 0.0f};
    sword.OnCollisionEnter(slow);
    EXPECT_FLOAT_EQ(boss.currentHP, before) << "too slow";
    EXPECT_EQ(Joints(sword), 0);
}

TEST_F(VikingSwordTest, LetGoItIsHurledAtTheBossesBody) {
    BossScript& boss = StillBoss();
    auto& sword = Sword();
    sword.transform().SetPosition({-1.0f, 0.8f, -0.5f});
    Step();
    // The force grows with the mass, so a heavier sword leaves at the same speed.
    EXPECT_FLOAT_EQ(sword.throwForce, 100.0f * sword.GetComponent<engine::Rigidbody>()->mass * 8.0f);
    sword.OnDragBegin();
    sword.OnDragMoved();
    sword.OnDragEnd();
    Step();
    const Vector3 velocity = sword.GetComponent<engine::Rigidbody>()->velocity();
    const Vector3 toBody = (boss.body->transform().position() - sword.transform().position()).normalized();
    EXPECT_GT(velocity.magnitude(), 5.0f);
    // A product above 0.95 allows the flight to stray about 18 degrees from the line to the body.
    EXPECT_GT(Vector3::Dot(velocity.normalized(), toBody), 0.95f);
    EXPECT_FALSE(sword.isDragging);
    EXPECT_EQ(static_cast<int>(sword.GetComponent<engine::Rigidbody>()->constraints),
              SwordActionMeleeWeaponScript::kFreeConstraints);
}

TEST_F(VikingSwordTest, AKnockOutByItTakesTheHeadSpinningOrNot) {
    BossScript& boss = StillBoss();
    auto& sword = Sword();
    model_->serverVars().goreEnabled = true;
    boss.head->gameObject().AddComponent<engine::ConfigurableJoint>()->connectedBody =
        boss.body->GetComponent<engine::Rigidbody>();
    // This step runs the sword's start before any death is announced.
    Step();
    GameModel::isRatedR = false;
    // The sword is neither held nor touching the boss; the event alone must bring it to act.
    BossScript::onBossDeath.Invoke(false, BossID{}, WeaponID::VikingSword, engine::Ref<BodyPart>());
    EXPECT_FALSE(boss.IsLimbSevered(BodyPartType::Head));
    GameModel::isRatedR = true;
    // Each refused case lacks one condition, first the rating and then the right weapon. They come
    // before the case that cuts, since they need the head still in place.
    BossScript::onBossDeath.Invoke(false, BossID{}, WeaponID::Machete, engine::Ref<BodyPart>());
    EXPECT_FALSE(boss.IsLimbSevered(BodyPartType::Head));
    BossScript::onBossDeath.Invoke(false, BossID{}, WeaponID::VikingSword, engine::Ref<BodyPart>());
    EXPECT_TRUE(boss.IsLimbSevered(BodyPartType::Head)) << "not spinning";
    (void)sword;
}

}  // namespace
}  // namespace game::testing
