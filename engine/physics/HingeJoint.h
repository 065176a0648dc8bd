#pragma once
// Lets the body turn only about `axis` through `anchor`, with optional limits, spring and motor.

#include <array>

#include "engine/core/TypeRegistry.h"
#include "engine/physics/Joint.h"

namespace engine {

class HingeJoint : public Joint {
public:
    BRAKKEL_COMPONENT(HingeJoint, Joint)

    bool useLimits = false;
    bool useSpring = false;
    bool useMotor = false;

    /// Read and written whole, as values.
    JointLimits limits() const { return {limits_[0], limits_[1], limits_[2]}; }
    void SetLimits(const JointLimits& l) { limits_ = {l.min, l.max, l.bounciness}; }
    JointSpring spring() const { return {spring_[0], spring_[1], spring_[2]}; }
    void SetSpring(const JointSpring& s) { spring_ = {s.spring, s.damper, s.targetPosition}; }
    JointMotor motor() const { return {motor_[0], motor_[1], motorFreeSpin_}; }
    void SetMotor(const JointMotor& m) {
        motor_ = {m.targetVelocity, m.force};
        motorFreeSpin_ = m.freeSpin;
    }

    /// Degrees from the pose at build time, -180..180.
    float angle() const { return CurrentAngle(); }
    /// Degrees per second about the axis.
    float velocity() const { return CurrentAngularSpeed(); }

    static void Reflect(TypeBuilder<HingeJoint>& type);

protected:
    JointSetup Describe() const override;

private:
    // Stored flat so that prefabs can set them: limits (min, max, bounciness), spring (spring,
    // damper, targetPosition), motor (targetVelocity, force).
    std::array<float, 3> limits_{0.0f, 0.0f, 0.0f};
    std::array<float, 3> spring_{0.0f, 0.0f, 0.0f};
    std::array<float, 2> motor_{0.0f, 0.0f};
    bool motorFreeSpin_ = false;
};

}  // namespace engine
