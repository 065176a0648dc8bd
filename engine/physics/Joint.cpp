#include "engine/physics/Joint.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/base/Log.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/CoreAdapter.h"
#include "engine/physics/JointRuntime.h"
#include "engine/physics/PhysicsRuntime.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

using namespace physics_detail;

namespace {
constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kRadToDeg = 180.0f / kPi;

btRigidBody* BulletBody(Rigidbody* body) {
    if (body == nullptr || !body->runtimeReady()) return nullptr;
    return body->bulletBody();
}

float WrapRadians(float a) {
    while (a > kPi) a -= 2.0f * kPi;
    while (a < -kPi) a += 2.0f * kPi;
    return a;
}

// The joint frame in the world: x along the axis, y along the secondary axis made square to it.
btTransform JointWorldFrame(const Joint& joint, const Vector3& anchor, const Vector3& axis, const Vector3& secondary) {
    const ChainPose pose = PoseRelativeTo(joint.transform(), anchor, nullptr);
    Vector3 x = (pose.rotation * axis).normalized();
    if (x.sqrMagnitude() == 0.0f) x = Vector3::right;
    Vector3 y = pose.rotation * secondary;
    y = (y - x * Vector3::Dot(x, y)).normalized();
    if (y.sqrMagnitude() == 0.0f) {
        y = Vector3::Cross(x, std::fabs(x.y) < 0.9f ? Vector3::up : Vector3::right).normalized();
    }
    const Vector3 z = Vector3::Cross(x, y);
    const btMatrix3x3 basis(x.x, y.x, z.x, x.y, y.y, z.y, x.z, y.z, z.z);
    return btTransform(basis, ToBt(pose.position));
}

void ApplyAxis(btGeneric6DofSpring2Constraint& c, int index, const JointAxis& axis, float offset) {
    switch (axis.mode) {
        case JointAxis::Mode::Locked: c.setLimit(index, 0.0f, 0.0f); break;
        case JointAxis::Mode::Limited: c.setLimit(index, axis.lower - offset, axis.upper - offset); break;
        case JointAxis::Mode::Free: c.setLimit(index, 1.0f, -1.0f); break;
    }
    c.setBounce(index, std::clamp(axis.bounce, 0.0f, 1.0f));
    c.enableSpring(index, axis.spring);
    if (axis.spring) {
        c.setStiffness(index, std::max(axis.stiffness, 0.0f));
        c.setDamping(index, std::max(axis.damping, 0.0f));
        c.setEquilibriumPoint(index, index >= 3 ? WrapRadians(axis.target - offset) : axis.target);
    }
    c.enableMotor(index, axis.motor);
    if (axis.motor) {
        c.setTargetVelocity(index, axis.motorVelocity);
        c.setMaxMotorForce(index, std::max(axis.motorForce, 0.0f));
    }
}

// Spring joints pull only outside [minDistance, maxDistance]: move the rest point to the band.
void UpdateRadialSpring(btGeneric6DofSpring2Constraint& c, const JointSetup& setup) {
    const btTransform a = c.getRigidBodyA().getWorldTransform() * c.getFrameOffsetA();
    const btTransform b = c.getRigidBodyB().getWorldTransform() * c.getFrameOffsetB();
    const btVector3 offset = b.getOrigin() - a.getOrigin();
    const float distance = offset.length();
    const float lo = std::max(0.0f, std::min(setup.minDistance, setup.maxDistance));
    const float hi = std::max(setup.minDistance, setup.maxDistance);
    btVector3 rest = offset;
    if (distance > hi) rest = distance > 0.0f ? offset * (hi / distance) : btVector3(0, 0, 0);
    else if (distance < lo) rest = distance > 0.0f ? offset * (lo / distance) : btVector3(lo, 0, 0);
    const btVector3 local = a.getBasis().transpose() * rest;
    for (int i = 0; i < 3; ++i) c.setEquilibriumPoint(i, local[i]);
}

// Bullet steps a spring explicitly: stable while sqrt(k / m) * dt stays below sqrt(2) at the
// strongest damping it allows (2 undamped). Its own guard cuts every spring to 0.25, which made
// a drag spring (3000 N/m per kg, 1.1 at 50 Hz) 19 times softer than set: a dragged load hung
// far below the finger. We keep the stiffness set up to a margin below the stable bound, using
// the mass the spring really moves at its anchors.
constexpr float kMaxSpringStep = 1.2f;  // sqrt(k / m) * dt

// Inverse of the mass a push along n at the point meets on this body (its turning included).
float InverseMassAlong(const btRigidBody& body, const btVector3& point, const btVector3& n) {
    if (body.getInvMass() == 0.0f) return 0.0f;
    const btVector3 arm = (point - body.getCenterOfMassPosition()).cross(n);
    return body.getInvMass() + arm.dot(body.getInvInertiaTensorWorld() * arm);
}

void UpdateLinearSpringStiffness(btGeneric6DofSpring2Constraint& c, const JointSetup& setup, float dt) {
    const btTransform a = c.getRigidBodyA().getWorldTransform() * c.getFrameOffsetA();
    const btTransform b = c.getRigidBodyB().getWorldTransform() * c.getFrameOffsetB();
    for (int i = 0; i < 3; ++i) {
        const JointAxis& axis = setup.axes[static_cast<std::size_t>(i)];
        if (!axis.spring) continue;
        const btVector3 n = a.getBasis().getColumn(i);
        const float inverseMass = InverseMassAlong(c.getRigidBodyA(), a.getOrigin(), n) +
                                  InverseMassAlong(c.getRigidBodyB(), b.getOrigin(), n);
        const float asked = std::max(axis.stiffness, 0.0f);
        if (dt <= 0.0f || inverseMass <= 0.0f) {
            c.setStiffness(i, asked, true);  // nothing to measure by: Bullet's own guard
            continue;
        }
        const float rate = kMaxSpringStep / dt;
        const float stiffness = std::min(asked, rate * rate / inverseMass);
        c.setStiffness(i, stiffness, false);
        // Stepped explicitly, an undamped spring keeps all the energy it is given: a doll lifted
        // on the drag spring bounced on it for seconds. Stepping it implicitly damps it by
        // stiffness · dt, which is what this adds (Bullet keeps the sum within its stable bound).
        c.setDamping(i, std::max(axis.damping, 0.0f) + stiffness * dt, true);
    }
}
}  // namespace

Joint::Joint() : runtime_(std::make_unique<Runtime>()) {}

Joint::~Joint() {
    if (PhysicsWorld* world = PhysicsWorld::Existing()) world->Remove(*this);
}

void Joint::Awake() { PhysicsWorld::Instance().Add(*this); }

void Joint::OnDestroy() { PhysicsWorld::Instance().Remove(*this); }

void Joint::Reflect(TypeBuilder<Joint>& type) {
    type.Field("connectedBody", &Joint::connectedBody)
        .Field("anchor", &Joint::anchor)
        .Field("axis", &Joint::axis)
        .Field("breakForce", &Joint::breakForce)
        .Field("breakTorque", &Joint::breakTorque)
        .Field("enableCollision", &Joint::enableCollision);
}

bool Joint::isBuilt() const { return runtime_->constraint != nullptr; }

float Joint::AnchorGap() const {
    const auto& c = runtime_->constraint;
    if (!c) return 0.0f;
    const btVector3 a = c->getRigidBodyA().getWorldTransform() * c->getFrameOffsetA().getOrigin();
    const btVector3 b = c->getRigidBodyB().getWorldTransform() * c->getFrameOffsetB().getOrigin();
    return (a - b).length();
}

float Joint::CurrentAngle() const {
    auto& c = runtime_->constraint;
    if (!c) return 0.0f;
    c->calculateTransforms();
    return WrapRadians(c->getAngle(0) + runtime_->angleOffset) * kRadToDeg;
}

float Joint::CurrentAngularSpeed() const {
    auto& c = runtime_->constraint;
    if (!c) return 0.0f;
    c->calculateTransforms();
    const btVector3 axis = c->getAxis(0);
    const btVector3 w = c->getRigidBodyA().getAngularVelocity() - c->getRigidBodyB().getAngularVelocity();
    return w.dot(axis) * kRadToDeg;
}

void JointBuilder::Destroy(Joint& joint, btDiscreteDynamicsWorld& world) {
    auto& rt = *joint.runtime_;
    if (rt.constraint) {
        world.removeConstraint(rt.constraint.get());
        rt.constraint.reset();
    }
    rt.body = rt.connected = nullptr;
}

void JointBuilder::DropBody(Joint& joint, const Rigidbody& body, btDiscreteDynamicsWorld& world) {
    auto& rt = *joint.runtime_;
    if (rt.body == &body || rt.connected == &body) Destroy(joint, world);
}

void JointBuilder::Prepare(Joint& joint, btDiscreteDynamicsWorld& world, float dt) {
    auto& rt = *joint.runtime_;
    if (rt.broken) return;
    Rigidbody* body = physics_detail::RigidbodyOn(joint.gameObject());
    btRigidBody* a = ActiveInHierarchy(joint) ? BulletBody(body) : nullptr;
    if (a == nullptr || !body->inSimulation()) {
        if (body == nullptr && !rt.warned) {
            Log::Warning("joint on '" + joint.name() + "' has no Rigidbody on its object; it holds nothing", "physics");
            rt.warned = true;
        }
        Destroy(joint, world);
        return;
    }
    Rigidbody* connected = joint.connectedBody.Get();
    btRigidBody* b = BulletBody(connected);
    if (connected != nullptr && (b == nullptr || !connected->inSimulation())) {
        Destroy(joint, world);  // waits until the connected body takes part again
        return;
    }
    const JointSetup setup = joint.Describe();
    const Vector3 secondary = joint.SecondaryAxis();
    const bool same = rt.constraint && rt.body == body && rt.connected == connected &&
                      rt.bodyGeneration == body->shapeGeneration() &&
                      (connected == nullptr || rt.connectedGeneration == connected->shapeGeneration()) && rt.setup == setup &&
                      ExactlyEqual(rt.anchor, joint.anchor) && ExactlyEqual(rt.axis, joint.axis) &&
                      ExactlyEqual(rt.secondary, secondary) && rt.enableCollision == joint.enableCollision;
    if (!same) {
        Destroy(joint, world);
        const JointAxis& turn = setup.axes[3];
        rt.angleOffset = turn.mode == JointAxis::Mode::Limited ? (turn.lower + turn.upper) * 0.5f : 0.0f;
        const btTransform frame = JointWorldFrame(joint, joint.anchor, joint.axis, secondary);
        const btTransform frameA = frame * btTransform(btQuaternion(btVector3(1, 0, 0), rt.angleOffset));
        btRigidBody& other = b != nullptr ? *b : btTypedConstraint::getFixedBody();
        rt.constraint = std::make_unique<btGeneric6DofSpring2Constraint>(*a, other, a->getWorldTransform().inverse() * frameA,
                                                                         other.getWorldTransform().inverse() * frame);
        for (int i = 0; i < 6; ++i) ApplyAxis(*rt.constraint, i, setup.axes[static_cast<std::size_t>(i)], i == 3 ? rt.angleOffset : 0.0f);
        rt.constraint->setJointFeedback(&rt.feedback);
        rt.constraint->enableFeedback(true);
        world.addConstraint(rt.constraint.get(), !joint.enableCollision);
        rt.body = body;
        rt.connected = connected;
        rt.bodyGeneration = body->shapeGeneration();
        rt.connectedGeneration = connected != nullptr ? connected->shapeGeneration() : 0;
        rt.setup = setup;
        rt.anchor = joint.anchor;
        rt.axis = joint.axis;
        rt.secondary = secondary;
        rt.enableCollision = joint.enableCollision;
        a->activate(true);
        if (b != nullptr) b->activate(true);
    }
    if (setup.radialSpring) {
        UpdateRadialSpring(*rt.constraint, setup);
        UpdateLinearSpringStiffness(*rt.constraint, setup, dt);
    }
    rt.feedback = btJointFeedback{};
}

std::optional<float> JointBuilder::CheckBreak(Joint& joint, btDiscreteDynamicsWorld& world, float dt) {
    (void)dt;
    auto& rt = *joint.runtime_;
    if (!rt.constraint || rt.broken) return std::nullopt;
    const bool forceLimited = std::isfinite(joint.breakForce);
    const bool torqueLimited = std::isfinite(joint.breakTorque);
    if (!forceLimited && !torqueLimited) return std::nullopt;
    // The solver reports what the joint applied over the step as a force (impulse / dt), so the
    // threshold compares like with like: an impulse of breakForce * dt per step.
    const btVector3 force = rt.feedback.m_appliedForceBodyA;
    const btTransform anchorA = rt.constraint->getRigidBodyA().getWorldTransform() * rt.constraint->getFrameOffsetA();
    const btVector3 lever = anchorA.getOrigin() - rt.constraint->getRigidBodyA().getCenterOfMassPosition();
    const btVector3 torque = rt.feedback.m_appliedTorqueBodyA - lever.cross(force);
    const float f = force.length();
    const float t = torque.length();
    const bool breaks = (forceLimited && (joint.breakForce <= 0.0f || f > joint.breakForce)) ||
                        (torqueLimited && (joint.breakTorque <= 0.0f || t > joint.breakTorque));
    if (!breaks) return std::nullopt;
    Destroy(joint, world);
    rt.broken = true;
    return f;
}

}  // namespace engine
