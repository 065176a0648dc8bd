// Ray, sphere-cast and overlap queries, explosions, and collider properties.

#include <cmath>

#include "tests/physics/PhysicsTestScene.h"

namespace engine::testing {
namespace {

class QueryTest : public PhysicsScene {};

TEST_F(QueryTest, RaycastHonoursMasksDistanceAndTriggers) {
    BoxCollider& near = StaticBox("near", {0, 0, 2}, {1, 1, 0.2f});
    // The other two boxes stay on the default layer, mask bit 0, so bit 10 selects this box alone.
    near.gameObject().SetLayer(10);
    StaticBox("far", {0, 0, 5}, {1, 1, 0.2f});
    BoxCollider& ghost = StaticBox("ghost", {0, 0, 1}, {1, 1, 0.2f});
    ghost.isTrigger = true;
    const Ray ray({0, 0, -1}, {0, 0, 1});
    struct Case {
        const char* name;
        float distance;
        std::uint32_t mask;
        const char* expected;  // nullptr: no hit
    };
    // The ray starts at z = -1 and the trigger's front face lies at 1 - 0.1 = 0.9, a distance of
    // 1.9, so a length of 1.5 ends before it. The second mask clears bit 0 as well as bit 10,
    // which rules out the two default-layer boxes too and leaves nothing to hit.
    const Case cases[] = {
        {"nearest of all", Physics::Infinity, Physics::AllLayers, "ghost"},
        {"layer 10 left out", Physics::Infinity, ~(1u << 10) & ~1u, nullptr},
        {"default layer only", Physics::Infinity, 1u, "ghost"},
        {"too short", 1.5f, Physics::AllLayers, nullptr},
        {"only layer 10", Physics::Infinity, 1u << 10, "near"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RaycastHit hit;
        const bool found = Physics::Raycast(ray, hit, c.distance, c.mask);
        // Stops the test on a mismatch, so the collider below is read only after an expected hit.
        ASSERT_EQ(found, c.expected != nullptr);
        if (found) {
            EXPECT_EQ(hit.collider->name(), c.expected);
        }
    }
    const auto all = Physics::RaycastAll(ray, Physics::Infinity, Physics::AllLayers);
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].collider->name(), "ghost");
    EXPECT_EQ(all[1].collider->name(), "near");
    EXPECT_EQ(all[2].collider->name(), "far");
    // The front face is at 2 - 0.1 = 1.9, which is 2.9 from the origin at z = -1; its normal
    // points back against the ray.
    EXPECT_NEAR(all[1].distance, 2.9f, 1e-3f);
    EXPECT_NEAR(all[1].normal.z, -1.0f, 1e-3f);
}

TEST_F(QueryTest, QueriesSeeObjectsMovedThisFrame) {
    BoxCollider& box = StaticBox("box", {0, 0, 0}, {0.2f, 0.2f, 0.2f});
    Step();
    // No Step follows, so the queries themselves have to pick up the new position.
    box.transform().SetPosition({3, 0, 0});
    EXPECT_TRUE(Physics::OverlapSphere({0, 0, 0}, 0.3f).empty());
    EXPECT_EQ(Physics::OverlapSphere({3, 0, 0}, 0.3f).size(), 1u);
}

TEST_F(QueryTest, OverlapSphereFindsCollidersAndTriggersInCreationOrder) {
    std::vector<std::string> names;
    for (int i = 0; i < 6; ++i) {
        // Created in an order unrelated to their positions.
        const float x = static_cast<float>((i * 7) % 6) * 0.1f;
        BoxCollider& b = StaticBox("c" + std::to_string(i), {x, 0, 0}, {0.05f, 0.05f, 0.05f});
        // Every second box is a trigger, and the expected list still holds all six.
        b.isTrigger = i % 2 == 1;
        names.push_back(b.name());
    }
    Rigidbody& body = SphereBody("body", {0.25f, 0.3f, 0}, 0.05f);
    // Keeps the body at its place during the step before the query.
    body.useGravity = false;
    StaticBox("outside", {5, 0, 0}, {0.1f, 0.1f, 0.1f});
    Step();
    const auto found = Physics::OverlapSphere({0.25f, 0, 0}, 0.6f);
    std::vector<std::string> got;
    for (const auto& c : found) got.push_back(c->name());
    std::vector<std::string> expected = names;
    // The body was created after the six boxes, so its name comes last. Its centre is 0.3 from the
    // query centre, well inside the 0.6 radius.
    expected.push_back("body");
    EXPECT_EQ(got, expected);
    // The same question again answers the same way.
    std::vector<std::string> again;
    for (const auto& c : Physics::OverlapSphere({0.25f, 0, 0}, 0.6f)) again.push_back(c->name());
    EXPECT_EQ(again, got);
    // Nothing here was put on layer 5, so this mask must filter out everything.
    EXPECT_TRUE(Physics::OverlapSphere({0.25f, 0, 0}, 0.6f, 1u << 5).empty());
}

TEST_F(QueryTest, SphereCastHitsWhatARayWouldMiss) {
    StaticBox("post", {0.15f, 0, 2}, {0.1f, 0.1f, 0.1f});
    const Ray ray({0, 0, 0}, {0, 0, 1});
    RaycastHit hit;
    // The post spans x from 0.1 to 0.2, so a ray along x = 0 misses it by 0.1, while a sphere of
    // radius 0.2 reaches it.
    EXPECT_FALSE(Physics::Raycast(ray, hit));
    ASSERT_TRUE(Physics::SphereCast(ray, 0.2f, hit));
    EXPECT_EQ(hit.collider->name(), "post");
    // The sphere meets the front edge at x = 0.1, z = 1.95, when its centre is sqrt(0.04 - 0.01) =
    // 0.173 short of it, at about 1.777. A plain distance to the face would be 1.95.
    EXPECT_GT(hit.distance, 1.7f);
    EXPECT_LT(hit.distance, 1.95f);
}

TEST_F(QueryTest, ColliderShapeChangesAtRunTimeShowInBoundsAndQueries) {
    BoxCollider& box = StaticBox("box", {1, 0, 0}, {0.2f, 0.2f, 0.2f});
    Step();
    EXPECT_NEAR(box.bounds().extents.x, 0.1f, 0.01f);
    box.size = {1.0f, 0.2f, 0.2f};
    box.center = {0.5f, 0, 0};
    box.transform().SetLocalScale({-2, 1, 1});  // mirrored: the centre moves to the left
    Step();
    const Bounds b = box.bounds();
    // Scale applies to the centre offset with its sign: 1 + (-2 * 0.5) = 0. The half size takes
    // the magnitude: 2 * 1.0 / 2 = 1. The box therefore spans -1 to 1.
    EXPECT_NEAR(b.center.x, 0.0f, 1e-3f);
    EXPECT_NEAR(b.extents.x, 1.0f, 0.01f);
    EXPECT_EQ(Physics::OverlapSphere({-0.8f, 0, 0}, 0.05f).size(), 1u);
    // Without the mirroring the box would span 1 to 3 and contain this point.
    EXPECT_TRUE(Physics::OverlapSphere({1.8f, 0, 0}, 0.05f).empty());
}

class ExplosionTest : public PhysicsScene {};

// The documented model: magnitude force * (1 - d / radius) with d the distance from the centre
// to the body's nearest point, direction from the centre lowered by upwardsModifier to that
// point, applied at that point.
TEST_F(ExplosionTest, FalloffAndUpwardShiftFollowTheDocumentedFormula) {
    // Leaves the explosion as the source of the velocities compared below.
    Physics::SetGravity({0, 0, 0});
    const float force = 10.0f;
    const float radius = 2.0f;
    const float r = 0.1f;  // sphere radius
    struct Case {
        float x;         // body centre on the x axis
        float upwards;
    };
    // Nearest points lie at 0.5, 1.0, 1.5 and 2.4, giving magnitudes 7.5, 5, 2.5 and 0, the last
    // being beyond the radius. The fifth case repeats the second with a lowered centre.
    const Case cases[] = {{0.6f, 0.0f}, {1.1f, 0.0f}, {1.6f, 0.0f}, {2.5f, 0.0f}, {1.1f, 0.5f}};
    std::vector<Rigidbody*> bodies;
    float z = 0.0f;
    for (const Case& c : cases) {
        Rigidbody& b = SphereBody("b", {c.x, 0, z}, r);
        b.angularDrag = 0.0f;
        bodies.push_back(&b);
        z += 1.0f;  // apart, each with its own explosion in its own plane
    }
    Step();
    for (std::size_t i = 0; i < bodies.size(); ++i) {
        // Uses the index as z, which matches the spacing of 1.0 given to the bodies above; change
        // both together.
        const Vector3 centre{0, 0, static_cast<float>(i)};
        // With VelocityChange the mass plays no part, so the formula's magnitude can be compared
        // with the velocity directly.
        bodies[i]->AddExplosionForce(force, centre, radius, cases[i].upwards, ForceMode::VelocityChange);
    }
    Step();
    for (std::size_t i = 0; i < bodies.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(::testing::Message() << "x " << c.x << " up " << c.upwards);
        const Vector3 nearest{c.x - r, 0, 0};
        // The explosion centre shares the body's y and z, so the distance is just this x. The
        // upward shift does not enter it.
        const float d = nearest.x;
        const float magnitude = d > radius ? 0.0f : force * (1.0f - d / radius);
        // The lowered centre changes the direction alone. For x 1.1 and shift 0.5 it is (1, 0.5)
        // normalized, about (0.894, 0.447), so magnitude 5 gives a velocity near (4.47, 2.24).
        const Vector3 dir = (nearest - Vector3{0, -c.upwards, 0}).normalized();
        const Vector3 v = bodies[i]->velocity();
        EXPECT_NEAR(v.x, magnitude * dir.x, 1e-3f);
        EXPECT_NEAR(v.y, magnitude * dir.y, 1e-3f);
        if (c.upwards > 0.0f) {
            EXPECT_GT(v.y, 0.1f);                                    // lifted
            // The push acts at the near side of the sphere and, when tilted, its line misses the
            // centre, which makes the body spin. Without a shift the line runs through the centre.
            EXPECT_GT(std::fabs(bodies[i]->angularVelocity().z), 0.1f);  // pushed off centre
        }
    }
}

}  // namespace
}  // namespace engine::testing
