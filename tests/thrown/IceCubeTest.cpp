// The ice cube: in flight it hurts the boss once per cool-down; landed, it springs once, makes the
// boss skid, completes its objective and melts away; the ice block's cube may lose its collider.
#include "engine/physics/Collider.h"
#include "game/weapons/thrown/FastFoodIceCubeWeaponScript.h"
#include "game/weapons/thrown/IceBlockCubeWeaponScript.h"
#include "tests/thrown/ThrownFixture.h"

namespace game::testing {
namespace {

using engine::GameObject;

// These tests feed collisions straight to the ice cube scripts and read the results from the
// boss's health, the cube's flags and whether the object still exists. A flying cube stays in
// flight after hitting the boss, while a floor contact sets hasLanded and changes what his next
// contact does. Melting takes time, so refs to the object are checked both before and after the
// wait.
class IceCubeTest : public ThrownFixture {
protected:
    FastFoodIceCubeWeaponScript& Cube() { return Spawn<FastFoodIceCubeWeaponScript>("FastFoodIceCubeWeapon", {2.0f, 1.0f, -0.54f}); }
    engine::Rigidbody& BodyOf(BossScript& boss) { return *boss.body->gameObject().GetComponent<engine::Rigidbody>(); }
};

TEST_F(IceCubeTest, InFlightItHurtsOncePerCoolDown) {
    BossScript& boss = MakeBoss();
    FastFoodIceCubeWeaponScript& cube = Cube();
    GameObject& head = boss.head->gameObject();
    float hp = boss.currentHP;
    // Each call sends one contact, reports whether it lowered the boss's health, then takes the
    // new health as the baseline, so no call sees an earlier call's damage.
    auto hurt = [&] {
        cube.OnCollisionEnter(Hit(head, 4.0f));
        const bool hurtNow = boss.currentHP < hp;
        hp = boss.currentHP;
        return hurtNow;
    };
    EXPECT_TRUE(hurt());
    Wait(0.2f);
    EXPECT_FALSE(hurt()) << "within the cool-down";
    // With the 0.2 seconds already waited, this is past the cool-down counted from the first hit;
    // reading hitCoolDown keeps the test in step with the script.
    Wait(cube.hitCoolDown);
    EXPECT_TRUE(hurt());
    EXPECT_FALSE(cube.hasLanded);
    EXPECT_FALSE(cube.gameObject().IsMarkedForDestroy());
}

TEST_F(IceCubeTest, ALandedCubeSpringsOnceMakesTheBossSkidAndMelts) {
    ShowObjective(FastFoodIceCubeWeaponScript::kObjectiveSkid);
    BossScript& boss = MakeBoss();
    FastFoodIceCubeWeaponScript& cube = Cube();
    const engine::Ref<GameObject> cubeObject = &cube.gameObject();
    cube.OnCollisionEnter(Hit(MakeBox("Floor", 2.0f, -3.0f), 1.0f));
    EXPECT_TRUE(cube.hasLanded);
    const float hp = boss.currentHP;
    // The skid lifts him at the prefab's acceleration for one step and spins him.
    const float rise = ExtraRise(BodyOf(boss), [&] { cube.OnCollisionEnter(Hit(boss.body->gameObject(), 0.5f)); });
    // An acceleration held for one step adds acceleration times step length to the upward speed,
    // hence explosionForce * kStep.
    EXPECT_NEAR(rise, cube.explosionForce * kStep, 0.05f);
    EXPECT_LT(boss.currentHP, hp);
    EXPECT_EQ(ObjectiveStateOf(FastFoodIceCubeWeaponScript::kObjectiveSkid), ObjectiveState::Completed);
    EXPECT_GT(std::abs(BodyOf(boss).angularVelocity().z), 0.0f);
    const float after = boss.currentHP;
    // Much harder than the 0.5 contact that set off the spring, so unchanged health cannot be put
    // down to a weak hit.
    cube.OnCollisionEnter(Hit(boss.head->gameObject(), 9.0f));
    EXPECT_FLOAT_EQ(boss.currentHP, after) << "a landed cube springs once";
    EXPECT_TRUE(cubeObject) << "it melts first";
    Wait(0.7f);
    EXPECT_FALSE(cubeObject);
}

TEST_F(IceCubeTest, ItsLifetimeMeltsItTheSameWay) {
    FastFoodIceCubeWeaponScript& cube = Cube();
    const engine::Ref<GameObject> cubeObject = &cube.gameObject();
    cube.DestroyWeapon();
    Wait(0.3f);
    ASSERT_TRUE(cubeObject);
    // At 0.3 seconds the cube still exists but is shorter; the further 0.4 brings the total to
    // 0.7, the same wait as after a spring.
    EXPECT_LT(cube.transform().localScale().y, 1.0f) << "shrinking";
    Wait(0.4f);
    EXPECT_FALSE(cubeObject);
}

TEST_F(IceCubeTest, AnIceBlockCubeGetsItsColliderBackSevenTimesInTen) {
    int back = 0;
    constexpr int kTrials = 200;
    for (int i = 0; i < kTrials; ++i) {
        auto& cube = Spawn<IceBlockCubeWeaponScript>("IceBlockCube", {10.0f + static_cast<float>(i), 5.0f, -0.54f});
        auto* collider = cube.GetComponent<engine::Collider>();
        // The collider starts off, and only after the 0.55 second wait does its state tell whether
        // this cube got it back.
        EXPECT_FALSE(collider->enabled);
        Wait(0.55f);
        if (collider->enabled) ++back;
        engine::Object::Destroy(&cube.gameObject());
    }
    // Of 200 cubes about 140 should get it back, and 121 to 159 pass. The standard deviation is
    // about 6.5, so chance alone seldom leaves that range.
    EXPECT_GT(back, kTrials * 6 / 10);
    EXPECT_LT(back, kTrials * 8 / 10);
}

}  // namespace
}  // namespace game::testing
