#pragma once
// Forces and torques added between two fixed steps, summed per mode and turned into velocity
// changes when the next step runs (so a force added every frame from Update still acts once
// per step, over that step's length).

#include "engine/base/Vector3.h"
#include "engine/physics/ForceMode.h"

namespace engine {

class ForceAccumulator {
public:
    void AddForce(const Vector3& value, ForceMode mode);
    void AddTorque(const Vector3& value, ForceMode mode);

    /// Change of linear velocity for one step of dt seconds on a body of inverse mass invMass.
    Vector3 LinearVelocityChange(float invMass, float dt) const;
    /// The mass-dependent part of the angular change (N·m·s): multiply by the world inverse
    /// inertia tensor.
    Vector3 AngularImpulse(float dt) const { return torque_ * dt + angularImpulse_; }
    /// The mass-independent part of the angular change (rad/s).
    Vector3 AngularVelocityChange(float dt) const { return angularAcceleration_ * dt + angularVelocityChange_; }

    bool Empty() const { return empty_; }
    void Clear() { *this = ForceAccumulator{}; }

private:
    bool empty_ = true;  // first: the one field read at every step
    Vector3 force_, impulse_, acceleration_, velocityChange_;
    Vector3 torque_, angularImpulse_, angularAcceleration_, angularVelocityChange_;
};

}  // namespace engine
