// Fast bodies do not pass through what they hit: whatever their shape (a sphere, a box, a body of
// several colliders), however fast, at a wall as thick as the stage's or as thin as a board,
// sliding along the floor into it or spinning; and the sweep stops a body only where a contact
// would: not at a trigger, an ignored pair or a layer it does not collide with.
#include <string>

#include "tests/physics/PhysicsTestScene.h"

namespace engine::testing {
namespace {

class SweepTest : public PhysicsScene {
protected:
    /// A body of the named kind at AT, locked to the play plane like the game's bodies.
    Rigidbody& Body(const std::string& kind, const Vector3& at) {
        Rigidbody* body = nullptr;
        if (kind == "sphere") body = &SphereBody(kind, at, 0.06f);
        if (kind == "box") body = &BoxBody(kind, at, {0.5f, 0.08f, 0.05f});
        if (kind == "compound") {
            // A blade with its handle off the centre: two colliders, one compound.
            body = &BoxBody(kind, at, {0.5f, 0.1f, 0.05f});
            GameObject& handle = Object("handle", at + Vector3{0.3f, 0.0f, 0.0f});
            handle.transform().SetParent(&body->transform());
            handle.AddComponent<BoxCollider>()->size = {0.12f, 0.08f, 0.05f};
        }
        body->mass = 0.6f;
        body->constraints = static_cast<RigidbodyConstraints>(56);
        return *body;
    }
    /// Steps a second, failing when BODY's centre passes FACE along DIRECTION.
    void ExpectStopsAt(Rigidbody& body, const Vector3& direction, float face, const std::string& what) {
        for (int i = 0; i < 50; ++i) {
            Step();
            const float along = Vector3::Dot(body.transform().position(), direction);
            if (along > face) {
                ADD_FAILURE() << what << ": through at step " << i << " (" << along << " past " << face << ")";
                return;
            }
        }
    }
};

TEST_F(SweepTest, NoShapeAtAnySpeedPassesAWall) {
    Physics::SetGravity({0, 0, 0});
    struct Wall {
        const char* what;
        float thickness;
    };
    const Wall walls[] = {{"stage wall", 0.3f}, {"board", 0.02f}};
    float y = 0.0f;
    for (const Wall& wall : walls) {
        for (const char* kind : {"sphere", "box", "compound"}) {
            for (float speed : {5.0f, 20.0f, 80.0f, 500.0f}) {
                for (float spin : {0.0f, 7.0f}) {
                    const std::string what = std::string(kind) + " at a " + wall.what + " at " + std::to_string(speed) +
                                             " m/s, spin " + std::to_string(spin);
                    StaticBox("wall", {1.0f, y, 0}, {wall.thickness, 6.0f, 1.0f});
                    Rigidbody& body = Body(kind, {-0.5f, y, 0});
                    Recorder& heard = Record(body.gameObject());
                    Step();
                    body.SetVelocity({speed, 0, 0});
                    body.SetAngularVelocity({0, 0, spin});
                    ExpectStopsAt(body, {1, 0, 0}, 1.0f, what);
                    EXPECT_GE(heard.Count("CollisionEnter"), 1) << what << ": the hit was not reported";
                    y += 8.0f;
                }
            }
        }
    }
}

TEST_F(SweepTest, SlidingAlongTheFloorIntoAWall) {
    // Touching the floor already, the body still finds the wall ahead of it.
    StaticBox("floor", {0, -0.15f, 0}, {6.0f, 0.3f, 1.0f});
    StaticBox("wall", {1.5f, 0.5f, 0}, {0.3f, 1.0f, 1.0f});
    for (const char* kind : {"sphere", "box", "compound"}) {
        Rigidbody& body = Body(kind, {-1.0f, 0.07f, 0});
        Step(20);  // settles on the floor
        body.SetVelocity({120.0f, 0, 0});
        ExpectStopsAt(body, {1, 0, 0}, 1.35f, kind);
        EXPECT_GT(body.transform().position().y, -0.05f) << kind << " sank into the floor";
        Object::Destroy(&body.gameObject());
        Step();
    }
}

TEST_F(SweepTest, OnlyWhatWouldTouchStopsTheBody) {
    Physics::SetGravity({0, 0, 0});
    struct Case {
        const char* what;
        int wallLayer;
        bool trigger;
        bool ignorePair;
        bool stops;
    };
    const Case cases[] = {
        {"a solid wall", 0, false, false, true},
        {"a trigger", 0, true, false, false},
        {"a layer the body ignores", 9, false, false, false},
        {"an ignored pair", 0, false, true, false},
    };
    Physics::IgnoreLayerCollision(3, 9);
    float y = 0.0f;
    for (const Case& c : cases) {
        BoxCollider& wall = StaticBox("wall", {1.0f, y, 0}, {0.02f, 1.0f, 1.0f});
        wall.gameObject().SetLayer(c.wallLayer);
        wall.isTrigger = c.trigger;
        Rigidbody& body = Body("sphere", {-0.5f, y, 0});
        body.gameObject().SetLayer(3);
        if (c.ignorePair) Physics::IgnoreCollision(*body.GetComponent<Collider>(), wall);
        Step();
        body.SetVelocity({200.0f, 0, 0});
        Step(3);
        EXPECT_EQ(body.transform().position().x < 1.0f, c.stops) << c.what << ": at " << body.transform().position().x;
        y += 3.0f;
    }
}

}  // namespace
}  // namespace engine::testing
