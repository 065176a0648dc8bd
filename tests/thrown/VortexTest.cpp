// The vortex: its glide to the side of the screen, the pull and spin of what it caught (bodies
// found at the start once per collider, later ones once), the run's tally of what it pulled, and
// its burst at the end of its time.
#include "engine/physics/SphereCollider.h"
#include "game/weapons/thrown/VortexWeaponScript.h"
#include "tests/thrown/ThrownFixture.h"

namespace game::testing {
namespace {

using engine::GameObject;
using engine::Vector3;

class VortexTest : public ThrownFixture {
protected:
    /// A free body with one or two small colliders at a point.
    engine::Rigidbody& Body(const char* name, const Vector3& at, int colliders = 1) {
        GameObject& go = scene_->CreateGameObject(name);
        go.transform().SetPosition(at);
        auto* body = go.AddComponent<engine::Rigidbody>();
        body->useGravity = false;
        for (int i = 0; i < colliders; ++i) go.AddComponent<engine::SphereCollider>()->radius = 0.05f;
        return *body;
    }
    int CountOf(const VortexWeaponScript& vortex, const engine::Rigidbody& body) const {
        return static_cast<int>(std::count(vortex.caughtBodies.begin(), vortex.caughtBodies.end(),
                                           engine::Ref<engine::Rigidbody>(const_cast<engine::Rigidbody*>(&body))));
    }
};

TEST_F(VortexTest, ItGlidesToTheSideOfTheScreenItIsOn) {
    struct Case {
        float x;
        float targetX;
    };
    for (const Case c : {Case{0.0f, 1.0f}, Case{0.4f, 1.0f}, Case{-0.3f, -1.0f}}) {
        SCOPED_TRACE(c.x);
        auto& vortex = Spawn<VortexWeaponScript>("VortexWeapon", {c.x, 0.5f, -0.54f});
        Wait(VortexWeaponScript::kGlideSeconds + 0.1f);
        EXPECT_NEAR(vortex.transform().position().x, c.targetX, 1e-3f);
        EXPECT_NEAR(vortex.transform().position().y, 0.1f, 1e-3f);
        engine::Object::Destroy(&vortex.gameObject());
        Step();
    }
}

TEST_F(VortexTest, ItPullsAndSpinsWhatItCatches) {
    engine::Rigidbody& twice = Body("TwoColliders", {1.5f, 0.5f, -0.54f}, 2);
    engine::Rigidbody& far = Body("FarAway", {30.0f, 0.5f, -0.54f});
    auto& vortex = Spawn<VortexWeaponScript>("VortexWeapon", {1.0f, 0.5f, -0.54f});
    EXPECT_EQ(CountOf(vortex, twice), 2) << "found at the start once per collider";
    EXPECT_EQ(CountOf(vortex, far), 0);
    engine::Rigidbody& late = Body("Late", {0.8f, 0.2f, -0.54f});
    for (int frames = 0; frames < 20 && CountOf(vortex, late) == 0; ++frames) Step();
    ASSERT_EQ(CountOf(vortex, late), 1);
    // Pulled toward the centre and spun from the next frame on.
    const Vector3 towards = vortex.transform().position() - late.position();
    Step(2);  // the pull is added in the frame's update and moves the body at the next step
    EXPECT_GT(late.velocity().x * towards.x + late.velocity().y * towards.y, 0.0f);
    EXPECT_GT(late.angularVelocity().z, 0.0f);
    Wait(VortexWeaponScript::kSearchInterval * 2.0f);
    EXPECT_EQ(CountOf(vortex, late), 1) << "later ones once";
    EXPECT_FLOAT_EQ(far.velocity().sqrMagnitude(), 0.0f);
}

// The run's tally counts each body a vortex pulls once, whatever its colliders and searches, and
// the boss's parts among them; a second vortex counts what it catches again.
TEST_F(VortexTest, TheTallyCountsEachPulledBodyOncePerVortex) {
    BossScript& boss = MakeBoss();
    const VortexTally before = VortexWeaponScript::tally;
    engine::Rigidbody& twice = Body("TwoColliders", boss.body->transform().position() + Vector3{0.5f, 0.0f, 0.0f}, 2);
    Body("FarAway", {30.0f, 0.5f, -0.54f});
    auto& vortex = Spawn<VortexWeaponScript>("VortexWeapon", boss.body->transform().position());
    ASSERT_EQ(CountOf(vortex, twice), 2);
    Wait(VortexWeaponScript::kSearchInterval * 3.0f);
    const VortexTally first = VortexWeaponScript::tally;
    EXPECT_EQ(first.bodiesPulled - before.bodiesPulled, 3) << "the two-collider body and the boss's two parts";
    EXPECT_EQ(first.bossPartsPulled - before.bossPartsPulled, 2);
    Spawn<VortexWeaponScript>("VortexWeapon", boss.body->transform().position());
    EXPECT_EQ(VortexWeaponScript::tally.bodiesPulled - first.bodiesPulled, 3);
    EXPECT_EQ(VortexWeaponScript::tally.bossPartsPulled - first.bossPartsPulled, 2);
}

TEST_F(VortexTest, ABodyDestroyedWhileCaughtIsDropped) {
    engine::Rigidbody& body = Body("Caught", {1.2f, 0.5f, -0.54f});
    auto& vortex = Spawn<VortexWeaponScript>("VortexWeapon", {1.0f, 0.5f, -0.54f});
    ASSERT_EQ(CountOf(vortex, body), 1);
    const auto before = vortex.caughtBodies.size();
    engine::Object::Destroy(&body.gameObject());
    Step(2);
    EXPECT_EQ(vortex.caughtBodies.size(), before - 1);
}

TEST_F(VortexTest, ItBurstsAtTheEndOfItsTimeAndPushesWhatIsNear) {
    auto& vortex = Spawn<VortexWeaponScript>("VortexWeapon", {1.0f, 0.5f, -0.54f});
    const engine::Ref<GameObject> object = &vortex.gameObject();
    ASSERT_TRUE(vortex.burstPrefab);
    Wait(vortex.burstDelay - 0.2f);
    EXPECT_TRUE(object);
    engine::Rigidbody& near = Body("Near", vortex.transform().position() + Vector3{0.3f, 0.0f, 0.0f});
    Wait(0.4f);
    EXPECT_FALSE(object);
    EXPECT_GT(near.velocity().sqrMagnitude(), 0.0f);
    // Without a burst effect there is no push, but it still goes.
    auto& quiet = Spawn<VortexWeaponScript>("VortexWeapon", {-1.0f, 0.5f, -0.54f});
    quiet.explosionPrefabsOnBoss = {};
    quiet.ratedRExplosionPrefabsOnBoss = {};
    const engine::Ref<GameObject> quietObject = &quiet.gameObject();
    quiet.burstPrefab = nullptr;
    Wait(quiet.burstDelay + 0.1f);
    EXPECT_FALSE(quietObject);
}

}  // namespace
}  // namespace game::testing
