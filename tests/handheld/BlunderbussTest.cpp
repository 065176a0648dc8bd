// The blunderbuss: a held one fires once a second on the tick (a fan of three upgraded), a lying
// one swallows a weapon of an accepted kind and fires it from then on.
#include "engine/physics/FixedJoint.h"
#include "game/toolkit/DraggableObject.h"
#include "game/weapons/handheld/BlunderbussWeaponScript.h"
#include "tests/handheld/HandheldFixture.h"

namespace game::testing {
namespace {

using engine::Vector3;

// Steps the scene with a blunderbuss in it and counts the live balls it leaves, then calls its
// direction helper and collision handler directly. Gun() wires up the muzzle, the ball prefab and
// the accepted kinds by hand, and Hold() switches between the held and the lying state. Shots are
// measured as a difference in Balls(), so balls that were there before do not matter.
class BlunderbussTest : public HandheldFixture {
protected:
    BlunderbussWeaponScript& Gun() {
        auto& gun = Tool<BlunderbussWeaponScript>("Blunderbuss", -1.0f, -1.0f);
        gun.gameObject().AddComponent<DraggableObject>();
        gun.muzzle = &Child(gun.gameObject(), "Muzzle", {0.0f, 0.4f, 0.0f});
        gun.ballPrefab = &MakeWeaponPrefab("Ball", WeaponID::Blunderbuss);
        gun.loadableWeaponIDs = {WeaponID::Grenade};
        return gun;
    }
    // Matches the clone's name, which leaves out the prefab and the swallowed weapons, and skips
    // balls already marked for destruction, since a marked object can still be found until a later
    // step removes it.
    int Balls() const {
        int count = 0;
        for (auto* weapon : scene_->FindObjectsOfType<WeaponScript>()) {
            count += weapon->gameObject().name() == "Ball(Clone)" && !weapon->gameObject().IsMarkedForDestroy() ? 1 : 0;
        }
        return count;
    }
    static void Hold(BlunderbussWeaponScript& gun, bool held) { gun.GetComponent<DraggableObject>()->isBeingDragged = held; }
};

TEST_F(BlunderbussTest, HeldItFiresOnTheSecondsTickAndUpgradedAFanOfThree) {
    StillBoss();
    struct Case {
        int level;
        bool held;
        int balls;  // after 2.5 s
    };
    for (const Case c : {Case{0, false, 0}, Case{0, true, 2}, Case{1, true, 6}}) {
        auto& gun = Gun();
        gun.SetWeaponLevelInInt(c.level);
        gun.GetComponent<engine::Rigidbody>()->isKinematic = true;  // the kick would throw it out of the room
        // With the last shot set to now, the next one is a full second away: none within 0.9 s,
        // then shots at about 1 s and 2 s. By 2.5 s that makes 2 balls, or 2 x 3 = 6 upgraded.
        gun.lastShotTime = engine::Time::time();                      // the grab comes just after a tick
        Step();
        Hold(gun, c.held);
        const int before = Balls();
        StepSeconds(0.9f);
        EXPECT_EQ(Balls() - before, 0) << "no shot at the grab";
        StepSeconds(1.6f);
        EXPECT_EQ(Balls() - before, c.balls) << c.level << " held " << c.held;
        engine::Object::Destroy(&gun.gameObject());
        StepSeconds(11.0f);  // the side balls last ten seconds
    }
}

TEST_F(BlunderbussTest, TheFanRaisesOneBallAndLowersTheOther) {
    const auto fan = BlunderbussWeaponScript::ShotDirections({1.0f, 0.0f, 0.0f}, true);
    ASSERT_EQ(fan.size(), 3u);
    EXPECT_NEAR(fan[0].y, 0.0f, 1e-5f);
    // The slope y / x is compared and not y itself, because the directions have unit length: (1,
    // 0.35) normalised has a y of about 0.33, while its slope stays 0.35.
    EXPECT_NEAR(fan[1].y / fan[1].x, 0.35f, 1e-4f);
    EXPECT_NEAR(fan[2].y / fan[2].x, -0.37f, 1e-4f);
    EXPECT_NEAR(fan[1].magnitude(), 1.0f, 1e-5f);
    EXPECT_EQ(BlunderbussWeaponScript::ShotDirections({1.0f, 0.0f, 0.0f}, false).size(), 1u);
}

TEST_F(BlunderbussTest, ALyingBlunderbussSwallowsOnlyAcceptedWeapons) {
    auto& gun = Gun();
    const engine::Ref<engine::GameObject> ball = gun.ballPrefab;
    Step();
    const auto thrown = [&](WeaponID id, const char* name) -> engine::GameObject& {
        engine::GameObject& other = MakeBox(name, -1.0f, -0.5f);
        other.AddComponent<WeaponScript>()->weaponID = id;
        return other;
    };
    engine::GameObject& plate = thrown(WeaponID::Plates, "PlatesWeapon(Clone)");
    // The gun is lying here, so the kind alone must turn the plate away: Gun() accepts nothing but
    // grenades.
    gun.OnCollisionEnter(Touch(plate));
    EXPECT_EQ(gun.ballPrefab, ball) << "not an accepted kind";
    EXPECT_FALSE(plate.IsMarkedForDestroy());

    Hold(gun, true);
    engine::GameObject& held = thrown(WeaponID::Grenade, "NoSuchWeapon(Clone)");
    gun.OnCollisionEnter(Touch(held));
    EXPECT_EQ(gun.ballPrefab, ball) << "a held blunderbuss swallows nothing";

    Hold(gun, false);
    // Held through a Ref because the object dies in this test: it is marked at the collision but
    // still readable, and the Ref turns null once the next step has removed it.
    engine::Ref<engine::GameObject> swallowed = &thrown(WeaponID::Grenade, "NoSuchWeapon(Clone)");
    gun.OnCollisionEnter(Touch(*swallowed));
    EXPECT_TRUE(swallowed->IsMarkedForDestroy());
    EXPECT_FALSE(gun.ballPrefab) << "no prefab of that name: it fires nothing until loaded again";
    Step();
    EXPECT_FALSE(swallowed);
}

}  // namespace
}  // namespace game::testing
