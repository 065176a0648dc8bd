#pragma once
// Building, driving and breaking the Bullet constraint behind a Joint (internal).

#include <btBulletDynamicsCommon.h>
#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>

#include <memory>
#include <optional>

#include "engine/base/Vector3.h"
#include "engine/physics/Joint.h"
#include "engine/physics/JointSetup.h"

namespace engine {

class Rigidbody;

struct Joint::Runtime {
    std::unique_ptr<btGeneric6DofSpring2Constraint> constraint;
    btJointFeedback feedback{};
    Rigidbody* body = nullptr;
    Rigidbody* connected = nullptr;
    std::uint32_t bodyGeneration = 0;
    std::uint32_t connectedGeneration = 0;
    JointSetup setup;
    Vector3 anchor, axis, secondary;
    bool enableCollision = false;
    float angleOffset = 0.0f;  // radians the frame is turned about the axis to centre the limits
    bool broken = false;
    bool warned = false;
};

struct JointBuilder {
    /// Builds or rebuilds the constraint when needed and updates its springs for this step.
    static void Prepare(Joint& joint, btDiscreteDynamicsWorld& world, float dt);
    /// After the step: the force that broke the joint, if it broke (constraint removed then).
    static std::optional<float> CheckBreak(Joint& joint, btDiscreteDynamicsWorld& world, float dt);
    /// body is going away: take down a constraint that uses it.
    static void DropBody(Joint& joint, const Rigidbody& body, btDiscreteDynamicsWorld& world);
    static void Destroy(Joint& joint, btDiscreteDynamicsWorld& world);
};

}  // namespace engine
