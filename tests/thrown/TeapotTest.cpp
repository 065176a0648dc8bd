// The teapot: its tilt toward the boss, the pour steps with a drop every third and ten in a pot,
// the hold while touched, its shards in the rated edition only, and the tea drops.
#include "engine/core/Transform.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "game/boss/BodyPart.h"
#include "game/boss/BossScript.h"
#include "game/weapons/thrown/TeapotLiquidWeaponScript.h"
#include "game/weapons/thrown/TeapotWeaponScript.h"
#include "tests/thrown/ThrownFixture.h"

namespace game::testing {
namespace {

using engine::GameObject;
using engine::Vector3;

// Pours are driven by setting the pot's roll by hand and letting time pass, since the pour steps
// run on the clock; holding and breaking are driven by calling the touch and collision handlers
// directly. The pot's own counters, effects and constraints then show what happened.
class TeapotTest : public ThrownFixture {
protected:
    // The body is kinematic so that gravity does not carry the pot away while a test waits on its
    // pour.
    TeapotWeaponScript& Pot() {
        auto& pot = Spawn<TeapotWeaponScript>("TeapotWeapon", {3.0f, 3.0f, -0.54f});
        pot.GetComponent<engine::Rigidbody>()->isKinematic = true;
        return pot;
    }
    int Drops() const {
        int n = 0;
        for (const auto* drop : scene_->FindObjectsOfType<TeapotLiquidWeaponScript>()) n += drop->isDestroyed ? 0 : 1;
        return n;
    }
    // Replaces the whole rotation, so the result does not depend on how the pot stood before: 0 is
    // upright and 180 upside down.
    static void Roll(TeapotWeaponScript& pot, float degrees) {
        pot.transform().SetRotation(engine::Quaternion::Euler(0.0f, 0.0f, degrees));
    }
};

// Both limits belong to the tipped range: 90 and 270 pour, while a tenth of a degree outside
// either does not.
TEST_F(TeapotTest, ItPoursOnlyTippedPastTheHorizontal) {
    EXPECT_TRUE(TeapotWeaponScript::IsTipped(90.0f));
    EXPECT_TRUE(TeapotWeaponScript::IsTipped(180.0f));
    EXPECT_TRUE(TeapotWeaponScript::IsTipped(270.0f));
    EXPECT_FALSE(TeapotWeaponScript::IsTipped(89.9f));
    EXPECT_FALSE(TeapotWeaponScript::IsTipped(270.1f));
    EXPECT_FALSE(TeapotWeaponScript::IsTipped(0.0f));
}

TEST_F(TeapotTest, TheFirstTippedStepDropsAtOnceThenEveryThirdUntilTenAreOut) {
    TeapotWeaponScript& pot = Pot();
    Roll(pot, 180.0f);
    Wait(0.15f);  // the next pour step
    EXPECT_EQ(pot.dropsMade, 1);
    EXPECT_TRUE(pot.pourParticles && pot.pourParticles->enableEmission);
    // Steps come every 0.1 s and a frame: a drop every third, about every 0.36 s.
    Wait(0.2f);
    // The first drop fell somewhere in the first 0.15 s, so the second is due between 0.36 and
    // 0.51 s: not yet out here at 0.35 s, but out at the next check at 0.55 s.
    EXPECT_EQ(pot.dropsMade, 1);
    Wait(0.2f);
    EXPECT_EQ(pot.dropsMade, 2);
    // The tenth drop comes nine gaps after the first, at about 0.15 + 9 x 0.36 = 3.39 s at the
    // latest; this wait ends at 4.05 s.
    Wait(3.5f);
    EXPECT_EQ(pot.dropsMade, 10);
    EXPECT_FALSE(pot.pourStream);  // empty: its effects are gone
    // An emptied pot also swaps its break effect, so breaking it later shows the empty one.
    EXPECT_EQ(pot.destroyEffectPrefab.Get(), pot.emptyDestroyEffect.Get());
    // Longer than one gap between drops, so an eleventh drop would show.
    Wait(0.5f);
    EXPECT_EQ(pot.dropsMade, 10);
}

TEST_F(TeapotTest, AnUprightPotStopsItsStreams) {
    TeapotWeaponScript& pot = Pot();
    Roll(pot, 180.0f);
    Wait(0.15f);
    // Must hold first, or the last check would pass on a pot that never poured.
    ASSERT_TRUE(pot.pourParticles->enableEmission);
    Roll(pot, 0.0f);
    // Turning the pot does not itself stop the stream; the wait gives the next pour step time to
    // do it.
    Wait(0.15f);
    EXPECT_FALSE(pot.pourParticles->enableEmission);
}

TEST_F(TeapotTest, HeldItTurnsTowardTheBossBelowAndSnapsUprightWhenHeIsFarAside) {
    // With the second argument at 2, the first one decides: 0 gives upside down, 0.25 a quarter
    // turn, and 0.6 is already too far aside and gives upright.
    EXPECT_FLOAT_EQ(TeapotWeaponScript::TargetRoll(0.0f, 2.0f), 180.0f);
    EXPECT_FLOAT_EQ(TeapotWeaponScript::TargetRoll(0.25f, 2.0f), 270.0f);
    EXPECT_FLOAT_EQ(TeapotWeaponScript::TargetRoll(0.6f, 2.0f), 0.0f);
    BossScript& boss = MakeBoss();
    // Held in place, because the point above him is worked out once and then used for 40 steps.
    for (BodyPart* part : {boss.head.Get(), boss.body.Get()}) part->GetComponent<engine::Rigidbody>()->isKinematic = true;
    TeapotWeaponScript& pot = Pot();
    const Vector3 above = boss.body->transform().position() + Vector3{0.0f, 2.5f, 0.0f};
    // The reference turns false once the pot is destroyed, so the loop stops before a broken pot
    // is touched again.
    engine::Ref<TeapotWeaponScript> ref = &pot;
    for (int i = 0; i < 40; ++i) {
        pot.WeaponAction(nullptr, above, above, TouchType::Moved);
        Step();
        ASSERT_TRUE(ref) << i << " " << pot.isExploded;
    }
    EXPECT_EQ(pot.GetComponent<engine::Rigidbody>()->constraints, static_cast<engine::RigidbodyConstraints>(126));
    EXPECT_TRUE(TeapotWeaponScript::IsTipped(pot.transform().eulerAngles().z)) << pot.transform().eulerAngles().z;
    const Vector3 aside = boss.body->transform().position() + Vector3{3.0f, 0.5f, 0.0f};
    pot.WeaponAction(nullptr, aside, aside, TouchType::Moved);  // it aims before it follows the finger
    pot.WeaponAction(nullptr, aside, aside, TouchType::Moved);
    // No step runs between the two moves and this check, so the upright roll is set by the touch
    // itself and not turned in over time.
    EXPECT_NEAR(pot.transform().eulerAngles().z, 0.0f, 0.01f);
    pot.WeaponAction(nullptr, aside, aside, TouchType::Ended);
    // Ending the touch must swap the constraints it held under (126) for the free ones (56), or
    // the pot would stay fixed after being let go.
    EXPECT_EQ(pot.GetComponent<engine::Rigidbody>()->constraints, static_cast<engine::RigidbodyConstraints>(56));
}

TEST_F(TeapotTest, ABrokenPotShowsShardsOnlyInTheRatedEdition) {
    GameObject& wall = Wall(-6.0f, 3.0f);
    for (const bool ratedR : {false, true}) {
        SCOPED_TRACE(ratedR);
        GameModel::isRatedR = ratedR;
        TeapotWeaponScript& pot = Pot();
        // Guards the true round: shards depend on more than the rated flag, and this rules the
        // other setting out.
        ASSERT_FALSE(GameModel::IsNoBlood());
        // A copy of the list, taken before the contact, because the pot is broken by the time the
        // shards are counted.
        const auto shards = pot.shards;
        pot.OnCollisionEnter(Hit(wall, 20.0f));
        int shown = 0;
        // Counted before the step; a shard that is gone counts as not shown.
        for (const auto& shard : shards) shown += shard && shard->activeSelf() ? 1 : 0;
        EXPECT_EQ(shown > 0, ratedR);
        Step();
    }
    // The flag is static and carries over into later tests, so it is left on.
    GameModel::isRatedR = true;
}

TEST_F(TeapotTest, ATeaDropHurtsThePartItFallsIntoAndEndsAtAnyContact) {
    BossScript& boss = MakeBoss();
    auto& drop = Spawn<TeapotLiquidWeaponScript>("TeaDrop", {3.0f, 3.0f, -0.54f});
    const float hp = boss.currentHP;
    // This drop ends through the trigger handler and the second one through the collision handler;
    // both must set isDestroyed within the call, as no step follows.
    drop.OnTriggerEnter(*boss.head->GetComponent<engine::SphereCollider>());
    EXPECT_LT(boss.currentHP, hp);
    EXPECT_TRUE(drop.isDestroyed);
    auto& other = Spawn<TeapotLiquidWeaponScript>("TeaDrop", {5.0f, 3.0f, -0.54f});
    other.OnCollisionEnter(Hit(Wall(-6.0f, 3.0f), 1.0f));
    EXPECT_TRUE(other.isDestroyed);
}

}  // namespace
}  // namespace game::testing
