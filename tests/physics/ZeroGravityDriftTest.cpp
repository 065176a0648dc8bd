// Drifting in zero gravity: what the spaceship's floating boss and its ejected figure rely on.
// A body without drag keeps its speed and stays awake, a body with gravity switched off ignores
// the world's, a velocity given as a body leaves kinematic mode survives, and a jointed rig
// whose parts are teleported one by one onto a single point pulls itself whole again.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/base/Quaternion.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace {

using engine::Vector3;

class ZeroGravityDrift : public ::testing::Test {
protected:
    void SetUp() override {
        scene_ = std::make_unique<engine::Scene>();
        scene_->AddSystem(std::make_unique<engine::PhysicsSystem>());
        engine::Physics::SetGravity(Vector3::zero);
    }
    void TearDown() override {
        scene_->Close();
        engine::Physics::SetGravity({0.0f, -9.81f, 0.0f});
    }
    engine::Rigidbody& Ball(const Vector3& at, float mass = 1.0f) {
        engine::GameObject& object = scene_->CreateGameObject("Ball");
        object.transform().SetPosition(at);
        object.AddComponent<engine::SphereCollider>()->radius = 0.05f;
        auto* body = object.AddComponent<engine::Rigidbody>();
        body->mass = mass;
        body->drag = 0.0f;
        body->angularDrag = 0.0f;
        return *body;
    }
    void Run(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / 0.02f + 0.5f); ++i) scene_->RunFrame(0.02f);
    }

    std::unique_ptr<engine::Scene> scene_;
};

TEST_F(ZeroGravityDrift, ADragFreeBodyKeepsItsSpeedForAMinuteAndStaysAwake) {
    engine::Rigidbody& body = Ball({0, 0, 3});
    scene_->RunFrame(0.02f);
    body.SetVelocity({0.7f, -0.2f, 0.0f});
    body.SetAngularVelocity({0.0f, 0.0f, 5.0f});
    Run(60.0f);
    EXPECT_NEAR(body.velocity().x, 0.7f, 1e-3f);
    EXPECT_NEAR(body.velocity().y, -0.2f, 1e-3f);
    EXPECT_NEAR(body.angularVelocity().z, 5.0f, 1e-2f);
    EXPECT_FALSE(body.IsSleeping());
    EXPECT_NEAR(body.position().x, 0.7f * 60.0f, 0.1f);
}

TEST_F(ZeroGravityDrift, ABodyWithGravityOffIgnoresTheWorldsGravity) {
    engine::Physics::SetGravity({0.0f, -9.8f, 0.0f});
    engine::Rigidbody& floating = Ball({0, 0, 0});
    floating.useGravity = false;
    engine::Rigidbody& falling = Ball({1, 0, 0});
    Run(1.0f);
    EXPECT_NEAR(floating.position().y, 0.0f, 1e-4f);
    EXPECT_LT(falling.position().y, -4.0f);
}

TEST_F(ZeroGravityDrift, AVelocityGivenAsABodyLeavesKinematicModeSurvives) {
    engine::Rigidbody& body = Ball({0, 0, 0});
    body.isKinematic = true;
    Run(0.5f);
    body.isKinematic = false;
    body.SetVelocity({0.6f, 0.3f, 0.0f});
    Run(2.0f);
    EXPECT_NEAR(body.velocity().x, 0.6f, 1e-3f);
    EXPECT_NEAR(body.position().x, 1.2f, 0.05f);
    EXPECT_NEAR(body.position().y, 0.6f, 0.05f);
}

TEST_F(ZeroGravityDrift, ARigTeleportedPartByPartOntoOnePointIsWholeAgainWithinASecond) {
    engine::Rigidbody& torso = Ball({0, 0, 0}, 4.0f);
    engine::Rigidbody* limbs[3] = {&Ball({0, 0.3f, 0}, 1.3f), &Ball({-0.2f, 0.05f, 0}, 0.4f), &Ball({0.1f, -0.25f, 0}, 0.7f)};
    Vector3 rest[3];
    for (int i = 0; i < 3; ++i) {
        auto* joint = limbs[i]->gameObject().AddComponent<engine::FixedJoint>();
        joint->connectedBody = &torso;
        rest[i] = limbs[i]->position() - torso.position();
    }
    Run(0.1f);  // the joints are built from the rig as it stands
    const Vector3 point{0.5f, 2.0f, 3.0f};
    torso.transform().SetPosition(point);
    for (engine::Rigidbody* limb : limbs) limb->transform().SetPosition(point);
    Run(1.0f);
    for (int i = 0; i < 3; ++i) {
        // In the torso's frame: the stacked rig may come back turned as a whole.
        const Vector3 gap = engine::Quaternion::Inverse(torso.rotation()) * (limbs[i]->position() - torso.position()) - rest[i];
        EXPECT_LT(gap.magnitude(), 0.02f) << i;
    }
}

}  // namespace
