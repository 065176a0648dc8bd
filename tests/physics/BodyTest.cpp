// Bodies: force modes over one fixed step, teleports, kinematic pushes, constraints.

#include <cmath>

#include "engine/base/Random.h"
#include "engine/physics/HingeJoint.h"
#include "tests/physics/PhysicsTestScene.h"

namespace engine::testing {
namespace {

class BodyTest : public PhysicsScene {};

struct ForceCase {
    const char* name;
    ForceMode mode;
    float mass;
    Vector3 value;
    Vector3 expectedVelocity;  // after exactly one 0.02 s step from rest, no gravity
};

TEST_F(BodyTest, EachForceModeChangesVelocityAsOverOneFixedStep) {
    // With a step of 0.02 s and mass 2, the force gives 10 * 0.02 / 2 = 0.1 and the impulse 10 / 2
    // = 5. The acceleration gives 10 * 0.02 = 0.2 and the velocity change stays 3, both without
    // regard to mass.
    const ForceCase cases[] = {
        {"force", ForceMode::Force, 2.0f, {10, 0, 0}, {0.1f, 0, 0}},            // F dt / m
        {"acceleration", ForceMode::Acceleration, 2.0f, {10, 0, 0}, {0.2f, 0, 0}},  // a dt
        {"impulse", ForceMode::Impulse, 2.0f, {10, 0, 0}, {5.0f, 0, 0}},        // J / m
        {"velocity change", ForceMode::VelocityChange, 2.0f, {0, 3, 0}, {0, 3.0f, 0}},
    };
    // The spheres start 2 units apart along x, from -4 to 2, so they do not begin on top of one
    // another.
    float x = -4.0f;
    std::vector<std::pair<const ForceCase*, Rigidbody*>> bodies;
    for (const ForceCase& c : cases) {
        Rigidbody& body = SphereBody(c.name, {x, 0, 0});
        x += 2.0f;
        body.mass = c.mass;
        body.useGravity = false;
        body.angularDrag = 0.0f;
        bodies.emplace_back(&c, &body);
    }
    // This step comes before any force is added, so the velocities read later are the result of a
    // single step under load.
    Step();  // bodies join the world
    for (auto& [c, body] : bodies) {
        // Added in two halves from "Update": they must sum before the step.
        body->AddForce(c->value * 0.5f, c->mode);
        // Both halves are added before the world steps. If the second replaced the first, the
        // impulse body would reach 2.5 instead of 5.
        body->AddForce(c->value * 0.5f, c->mode);
    }
    Step();
    for (auto& [c, body] : bodies) {
        SCOPED_TRACE(c->name);
        EXPECT_NEAR(body->velocity().x, c->expectedVelocity.x, 1e-5f);
        EXPECT_NEAR(body->velocity().y, c->expectedVelocity.y, 1e-5f);
    }
    // Applied once: the next step changes nothing.
    Step();
    // A force left in the accumulator would act again in this step; for the force body that would
    // double 0.1 to 0.2.
    for (auto& [c, body] : bodies) EXPECT_NEAR(body->velocity().magnitude(), c->expectedVelocity.magnitude(), 1e-5f);
}

TEST_F(BodyTest, TorqueModesAndTheAngularSpeedCap) {
    Rigidbody& spun = SphereBody("spun", {0, 0, 0});
    Rigidbody& capped = SphereBody("capped", {2, 0, 0});
    for (Rigidbody* b : {&spun, &capped}) {
        b->useGravity = false;
        b->angularDrag = 0.0f;
    }
    capped.maxAngularVelocity = 2.0f;
    Step();
    // VelocityChange and Acceleration ignore the moment of inertia, so the expected spins follow
    // without knowing the sphere's inertia. This body keeps its default cap, which must therefore
    // be no lower than 3.
    spun.AddTorque({0, 0, 3}, ForceMode::VelocityChange);
    capped.AddTorque({0, 0, 100}, ForceMode::Acceleration);  // 2 rad/s over the step
    capped.AddTorque({0, 0, 5}, ForceMode::VelocityChange);  // 7 in all, capped at 2
    Step();
    EXPECT_NEAR(spun.angularVelocity().z, 3.0f, 1e-4f);
    EXPECT_NEAR(capped.angularVelocity().magnitude(), 2.0f, 1e-4f);
}

TEST_F(BodyTest, GravityIsGlobalAndReadEveryStep) {
    Rigidbody& body = SphereBody("faller", {0, 0, 0});
    Rigidbody& floating = SphereBody("floater", {3, 0, 0});
    floating.useGravity = false;
    body.angularDrag = floating.angularDrag = 0.0f;
    Physics::SetGravity({0, -10, 0});
    Step(5);
    // Five steps of 0.02 s at -10 give -1 m/s.
    EXPECT_NEAR(body.velocity().y, -10.0f * 5 * kStep, 1e-4f);
    Physics::SetGravity({4, 0, 0});  // changed between frames, as the tilt does
    Step(5);
    EXPECT_NEAR(body.velocity().x, 4.0f * 5 * kStep, 1e-4f);
    // The new gravity has no y part, so the fall speed of -1 stays as it was while x grows to 4 *
    // 0.1 = 0.4. Changing gravity must not reset the velocity already gained.
    EXPECT_NEAR(body.velocity().y, -10.0f * 5 * kStep, 1e-4f);
    EXPECT_NEAR(floating.velocity().magnitude(), 0.0f, 1e-6f);
}

TEST_F(BodyTest, TransformWriteTeleportsAndKeepsVelocity) {
    Rigidbody& body = SphereBody("ball", {0, 0, 0});
    body.useGravity = false;
    Step();
    body.SetVelocity({1, 0, 0});
    Step(10);
    // The ball has drifted to about x = 0.2 by now, so this write is a jump of 4.8 units.
    body.transform().SetPosition({5, 5, 0});
    Step();
    // The step starts from the written position and then moves on by 1 * 0.02, to 5.02. If
    // velocity were worked out from the jump, it would be about 240 m/s instead of 1.
    EXPECT_NEAR(body.transform().position().x, 5.0f + 1.0f * kStep, 1e-4f);
    EXPECT_NEAR(body.transform().position().y, 5.0f, 1e-4f);
    EXPECT_NEAR(body.velocity().x, 1.0f, 1e-4f);
}

// The pusher is moved by writing its transform, yet the ball must be hit as if by a body with
// speed. A plain teleport on every step would move the box without passing on its 2 m/s.
TEST_F(BodyTest, KinematicBodyFollowsItsTransformAndPushesDynamicOnes) {
    GameObject& pusherObject = Object("pusher", {-1, 0, 0});
    pusherObject.AddComponent<BoxCollider>()->size = {0.2f, 1.0f, 1.0f};
    Rigidbody* pusher = pusherObject.AddComponent<Rigidbody>();
    pusher->isKinematic = true;
    Rigidbody& ball = SphereBody("ball", {0, 0, 0});
    ball.useGravity = false;
    Step();
    // A tween-like walk of the transform: 2 m/s to the right.
    for (int i = 0; i < 40; ++i) {
        // One write of 0.04 before each step of 0.02 s is what makes 2 m/s; two writes in one step
        // would double the speed.
        pusherObject.transform().SetPosition(pusherObject.transform().position() + Vector3{2.0f * kStep, 0, 0});
        Step();
    }
    // 40 moves of 0.04 cover 1.6 units, from -1 to 0.6. Contact with the ball must not hold the
    // pusher back, because a kinematic body goes where it is put.
    EXPECT_NEAR(pusherObject.transform().position().x, -1.0f + 40 * 2.0f * kStep, 1e-4f);
    EXPECT_GT(ball.transform().position().x, 0.4f);  // shoved ahead of the pusher
    EXPECT_GT(ball.velocity().x, 1.0f);
    EXPECT_LT(std::fabs(pusher->velocity().y), 1e-3f);
}

TEST_F(BodyTest, MovePositionOnAKinematicBodyArrivesAfterTheStep) {
    Rigidbody& body = BoxBody("platform", {0, 0, 0});
    body.isKinematic = true;
    Step();
    body.MovePosition({1, 2, 0});
    // MovePosition only records a target: the transform still reads the old place until the step
    // carries the body there.
    EXPECT_NEAR(body.transform().position().x, 0.0f, 1e-6f);
    Step();
    EXPECT_NEAR(body.transform().position().x, 1.0f, 1e-5f);
    EXPECT_NEAR(body.transform().position().y, 2.0f, 1e-5f);
}

// The sleep flag is read straight after each call, with no step between, so the calls themselves
// must change it. The force at the end shows that a woken body is simulated again.
TEST_F(BodyTest, SleepAndWake) {
    Rigidbody& body = SphereBody("ball", {0, 0, 0});
    body.useGravity = false;
    Step();
    body.Sleep();
    EXPECT_TRUE(body.IsSleeping());
    body.WakeUp();
    EXPECT_FALSE(body.IsSleeping());
    body.AddForce({0, 1, 0}, ForceMode::VelocityChange);
    Step();
    EXPECT_NEAR(body.velocity().y, 1.0f, 1e-5f);
}

// Values the game's content uses: 48 rotations x,y; 56 also position z; 120 also rotation z.
TEST_F(BodyTest, ChaoticSceneNeverLeavesWhatConstraintsAllow) {
    // The fixed seed makes the placement and the kicks the same in every run, so a failure at some
    // step can be repeated.
    Random::InitState(1234);
    StaticBox("floor", {0, -2, 0}, {10, 0.5f, 4});
    StaticBox("left", {-3, 0, 0}, {0.5f, 10, 4});
    StaticBox("right", {3, 0, 0}, {0.5f, 10, 4});
    StaticBox("roof", {0, 3, 0}, {10, 0.5f, 4});
    const RigidbodyConstraints kinds[] = {static_cast<RigidbodyConstraints>(56), static_cast<RigidbodyConstraints>(120),
                                          static_cast<RigidbodyConstraints>(48), RigidbodyConstraints::FreezeAll};
    // Keeps the starting pose, because the checks compare with it and not with the previous step.
    // A slow drift therefore adds up over the run and is caught.
    struct Tracked {
        Rigidbody* body;
        RigidbodyConstraints c;
        Vector3 start;
        Quaternion startRotation;
    };
    std::vector<Tracked> tracked;
    for (int i = 0; i < 24; ++i) {
        const Vector3 p{Random::Range(-2.0f, 2.0f), Random::Range(-1.0f, 2.0f), 0.0f};
        Rigidbody& b = (i % 2 == 0) ? BoxBody("box" + std::to_string(i), p, {0.3f, 0.2f, 0.3f})
                                    : SphereBody("ball" + std::to_string(i), p, 0.15f);
        b.transform().SetRotation(Quaternion::Euler(0, 0, Random::Range(0.0f, 90.0f)));
        // Even indices are boxes and odd ones spheres, so the boxes get 56 or 48 and the spheres
        // 120 or FreezeAll, six bodies of each kind.
        b.constraints = kinds[i % 4];
        tracked.push_back({&b, b.constraints, p, b.transform().rotation()});
    }
    Step();
    PhysicsWorld& world = PhysicsWorld::Instance();
    // 10000 steps are 200 seconds of simulated time, with new kicks every half second.
    for (int step = 0; step < 10000; ++step) {
        if (step % 25 == 0) {
            for (auto& t : tracked) {
                // The random vectors point in all three dimensions, so the kicks also push along z
                // and turn about x and y, straight against the frozen axes.
                t.body->AddForce(Random::insideUnitSphere() * 30.0f, ForceMode::Impulse);
                t.body->AddTorque(Random::insideUnitSphere() * 5.0f, ForceMode::Impulse);
            }
        }
        world.Step(kStep);
        for (const auto& t : tracked) {
            const Vector3 p = t.body->transform().position();
            const Quaternion q = t.body->transform().rotation();
            // Bodies of kind 48 are left out here, since their z position is free to change.
            if (HasConstraint(t.c, RigidbodyConstraints::FreezePositionZ)) {
                ASSERT_NEAR(p.z, t.start.z, 1e-5f) << "step " << step;
            }
            // The bodies start turned about z alone, so the x and y parts of the quaternion begin
            // at 0 and have to stay there.
            if (HasConstraint(t.c, RigidbodyConstraints::FreezeRotationX | RigidbodyConstraints::FreezeRotationY)) {
                ASSERT_NEAR(q.x, 0.0f, 1e-5f) << "step " << step;
                ASSERT_NEAR(q.y, 0.0f, 1e-5f) << "step " << step;
            }
            if (t.c == RigidbodyConstraints::FreezeAll || t.c == static_cast<RigidbodyConstraints>(120)) {
                // A quaternion and its negative describe the same rotation, so the absolute value
                // of the dot product is compared with 1.
                ASSERT_NEAR(std::fabs(Quaternion::Dot(q, t.startRotation)), 1.0f, 1e-5f) << "step " << step;
            }
            if (t.c == RigidbodyConstraints::FreezeAll) {
                ASSERT_NEAR(p.x, t.start.x, 1e-5f);
                ASSERT_NEAR(p.y, t.start.y, 1e-5f);
            }
        }
    }
}

class DeterminismTest : public PhysicsScene {
protected:
    // Builds a scene from the seed, lets it run for 200 steps and returns seven raw floats for
    // each of the 30 bodies, 210 in all. The values are copied out, so the result stays valid
    // after Restart has removed the bodies.
    std::vector<float> Run(int seed) {
        Random::InitState(seed);
        StaticBox("floor", {0, -1, 0}, {6, 0.2f, 2});
        std::vector<Rigidbody*> bodies;
        for (int i = 0; i < 30; ++i) {
            // Values in a braced list are evaluated from left to right, so x is drawn before y and
            // the seed fixes which number goes where.
            const Vector3 p{Random::Range(-1.5f, 1.5f), Random::Range(-0.5f, 2.0f), 0.0f};
            Rigidbody& b = (i % 3 == 0) ? SphereBody("s", p, 0.08f) : BoxBody("b", p, {0.15f, 0.1f, 0.1f});
            b.constraints = static_cast<RigidbodyConstraints>(56);
            bodies.push_back(&b);
        }
        Step(200);
        std::vector<float> out;
        for (Rigidbody* b : bodies) {
            const Vector3 p = b->transform().position();
            const Quaternion q = b->transform().rotation();
            out.insert(out.end(), {p.x, p.y, p.z, q.x, q.y, q.z, q.w});
        }
        return out;
    }
    // Runs the fixture's own teardown and setup in the middle of a test. Without it the second run
    // would share the space with the floor and bodies of the first.
    void Restart() {
        TearDown();
        SetUp();
    }
};

TEST_F(DeterminismTest, TwoIdenticalRunsGiveIdenticalTransforms) {
    const std::vector<float> first = Run(77);
    Restart();
    const std::vector<float> second = Run(77);
    ASSERT_EQ(first.size(), second.size());
    // The floats are compared exactly, with no tolerance, since even a last-digit difference would
    // show that the runs diverged. The sizes are checked first because the loop indexes both
    // lists.
    for (std::size_t i = 0; i < first.size(); ++i) ASSERT_EQ(first[i], second[i]) << "value " << i;
    Restart();
    EXPECT_NE(Run(78), first);  // the seed matters, so the comparison above means something
}

}  // namespace
}  // namespace engine::testing

namespace engine::testing {
namespace {

// A scene freed without an orderly close frees components in any order: nothing may touch a
// transform or body that is already gone (the sanitizers watch this one).
TEST(PhysicsTeardownTest, SceneFreedWithoutCloseLeavesTheWorldClean) {
    // The scene is destroyed at the end of each round while the physics world lives on. A body
    // left behind by the first round would raise the count in the second to 2.
    for (int round = 0; round < 2; ++round) {
        Scene scene;
        scene.AddSystem(std::make_unique<PhysicsSystem>());
        GameObject& floor = scene.CreateGameObject("floor");
        floor.transform().SetPosition({0, -1, 0});
        floor.AddComponent<BoxCollider>()->size = {4, 0.2f, 2};
        GameObject& weapon = scene.CreateGameObject("weapon");
        weapon.AddComponent<Rigidbody>();
        for (int i = 0; i < 3; ++i) {
            GameObject& part = scene.CreateGameObject("part");
            // The parts get colliders but no Rigidbody, so they belong to the weapon above them.
            // The false argument keeps their local placement, which the next line sets to 0, 0.2
            // and 0.4 along x.
            part.transform().SetParent(&weapon.transform(), false);
            part.transform().SetLocalPosition({0.2f * static_cast<float>(i), 0, 0});
            part.AddComponent<SphereCollider>()->radius = 0.05f;
        }
        // The hinge is given no partner body, so the teardown also covers a joint whose one body
        // goes away with the scene.
        weapon.AddComponent<HingeJoint>()->axis = {0, 0, 1};
        for (int i = 0; i < 10; ++i) scene.RunFrame(kStep);
        // The weapon with its three parts counts as one body, and the floor, having no Rigidbody,
        // is not counted.
        EXPECT_EQ(PhysicsWorld::Instance().bodyCount(), 1u);
    }
    EXPECT_EQ(PhysicsWorld::Instance().bodyCount(), 0u);
}

}  // namespace
}  // namespace engine::testing
