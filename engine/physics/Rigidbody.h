#pragma once
// A simulated body. Colliders on its object and on its children (down to the next Rigidbody)
// make up its shape. Plain fields are read at every fixed step; methods act at once.

#include <cstdint>
#include <memory>

#include "engine/base/Quaternion.h"
#include "engine/base/Vector3.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/ForceMode.h"
#include "engine/physics/RigidbodyConstraints.h"

class btRigidBody;

namespace engine {

struct BodyRuntime;
class PhysicsWorld;

class Rigidbody : public Component {
    BRAKKEL_COMPONENT(Rigidbody, Component)

public:
    Rigidbody();
    ~Rigidbody() override;

    /// kg; values at or below zero are treated as 1e-7.
    float mass = 1.0f;
    /// Linear damping per second: each step v *= 1 / (1 + drag * dt). Negative reads as 0.
    float drag = 0.0f;
    /// Angular damping per second, as drag.
    float angularDrag = 0.05f;
    bool useGravity = true;
    /// Moved only by its transform (writes and tweens) or MovePosition/MoveRotation; pushes
    /// dynamic bodies, is pushed by nothing.
    bool isKinematic = false;
    /// rad/s, applied after every change of angular velocity.
    float maxAngularVelocity = 7.0f;
    /// World-axis freezes (dynamic bodies only).
    RigidbodyConstraints constraints = RigidbodyConstraints::None;

    bool freezeRotation() const { return HasConstraint(constraints, RigidbodyConstraints::FreezeRotation); }
    void SetFreezeRotation(bool freeze);

    /// m/s of the centre of mass.
    Vector3 velocity() const;
    void SetVelocity(const Vector3& v);
    /// rad/s, world axes.
    Vector3 angularVelocity() const;
    void SetAngularVelocity(const Vector3& w);
    /// Velocity of the body at a world point, including spin.
    Vector3 GetPointVelocity(const Vector3& worldPoint) const;

    /// In the object's local space; by default the colliders' volume-weighted centre.
    Vector3 centerOfMass() const;
    void SetCenterOfMass(const Vector3& local);
    void ResetCenterOfMass();
    Vector3 worldCenterOfMass() const;

    /// The body's pose (its transform's world pose). Setting it teleports the body.
    Vector3 position() const;
    void SetPosition(const Vector3& p);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& q);
    /// Kinematic: moves there over the next step, pushing what is in the way. Dynamic: placed
    /// there at the next step, velocity kept.
    void MovePosition(const Vector3& p);
    void MoveRotation(const Quaternion& q);

    /// Summed until the next fixed step and applied over it (see ForceMode).
    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void AddRelativeForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
    void AddRelativeTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
    /// A force at a world point: the force on the centre of mass plus the torque it makes.
    void AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode = ForceMode::Force);
    /// See ExplosionForce.h for the falloff and the upward shift.
    void AddExplosionForce(float force, const Vector3& position, float radius, float upwardsModifier = 0.0f,
                           ForceMode mode = ForceMode::Force);

    void Sleep();
    void WakeUp();
    bool IsSleeping() const;

    void Awake() override;
    void OnDestroy() override;

    static void Reflect(TypeBuilder<Rigidbody>& type);

    // For engine/physics.
    std::uint64_t physicsId() const { return id_; }
    bool runtimeReady() const;
    btRigidBody* bulletBody() const;
    bool inSimulation() const;
    std::uint32_t shapeGeneration() const;

    // Simulation state, internal to engine/physics.
    std::unique_ptr<BodyRuntime> runtime_;
    std::uint64_t id_ = 0;
};

}  // namespace engine
