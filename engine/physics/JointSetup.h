#pragma once
// The constraint a joint asks for, axis by axis (internal to engine/physics). Index 0..2 are the
// linear axes of the joint frame, 3..5 the rotations about them; angles and motor speeds are
// the joint's own body's turn against the connected side.

#include <array>
#include <numbers>

#include "engine/physics/JointTypes.h"

namespace engine {

struct JointAxis {
    enum class Mode : unsigned char { Locked, Limited, Free };
    Mode mode = Mode::Locked;
    float lower = 0.0f;  ///< metres or radians, Limited only
    float upper = 0.0f;
    float bounce = 0.0f;
    bool spring = false;
    float stiffness = 0.0f;
    float damping = 0.0f;
    float target = 0.0f;  ///< spring rest point (metres or radians)
    bool motor = false;
    float motorVelocity = 0.0f;  ///< m/s or rad/s
    float motorForce = 0.0f;
    friend bool operator==(const JointAxis&, const JointAxis&) = default;
};

struct JointSetup {
    std::array<JointAxis, 6> axes{};
    /// Radial spring (spring joints): distance band in metres where no force acts.
    bool radialSpring = false;
    float minDistance = 0.0f;
    float maxDistance = 0.0f;
    friend bool operator==(const JointSetup&, const JointSetup&) = default;
};

// Building blocks for the joints' Describe.
namespace joint_setup {

inline constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;

inline JointAxis Locked() { return {}; }
inline JointAxis Free() {
    JointAxis a;
    a.mode = JointAxis::Mode::Free;
    return a;
}
inline JointAxis Limited(float lower, float upper, float bounce) {
    JointAxis a;
    a.mode = JointAxis::Mode::Limited;
    a.lower = lower;
    a.upper = upper;
    a.bounce = bounce;
    return a;
}

inline JointAxis FromMotion(ConfigurableJointMotion motion, float lower, float upper, float bounce) {
    switch (motion) {
        case ConfigurableJointMotion::Locked: return Locked();
        case ConfigurableJointMotion::Limited: return Limited(lower, upper, bounce);
        case ConfigurableJointMotion::Free: break;
    }
    return Free();
}

inline void AddDrive(JointAxis& axis, const JointDrive& drive, float target) {
    if (axis.mode == JointAxis::Mode::Locked) return;
    if (drive.positionSpring <= 0.0f && drive.positionDamper <= 0.0f) return;
    axis.spring = true;
    axis.stiffness = drive.positionSpring;
    axis.damping = drive.positionDamper;
    axis.target = target;
}
}  // namespace joint_setup

}  // namespace engine
