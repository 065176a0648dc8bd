/*
 * Sums each mode into its own vector and leaves dt and mass out until a velocity change is asked
 * for; reading does not reset the sums, which last until Clear.
 */
#include "engine/physics/ForceAccumulator.h"

namespace engine {

namespace {
Vector3& Slot(ForceMode mode, Vector3& force, Vector3& impulse, Vector3& acceleration, Vector3& velocityChange) {
    switch (mode) {
        case ForceMode::Impulse: return impulse;
        case ForceMode::VelocityChange: return velocityChange;
        case ForceMode::Acceleration: return acceleration;
        case ForceMode::Force: break;
    }
    return force;
}
}  // namespace

void ForceAccumulator::AddForce(const Vector3& value, ForceMode mode) {
    Slot(mode, force_, impulse_, acceleration_, velocityChange_) += value;
    empty_ = false;
}

void ForceAccumulator::AddTorque(const Vector3& value, ForceMode mode) {
    Slot(mode, torque_, angularImpulse_, angularAcceleration_, angularVelocityChange_) += value;
    empty_ = false;
}

Vector3 ForceAccumulator::LinearVelocityChange(float invMass, float dt) const {
    // Only force and impulse depend on mass: 10 N over 0.02 s on 2 kg (invMass 0.5) adds 0.1 m/s.
    return (force_ * dt + impulse_) * invMass + acceleration_ * dt + velocityChange_;
}

}  // namespace engine
