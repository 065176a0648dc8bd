#pragma once
// Value types shared by the joints, with the defaults the game's prefabs assume.

#include <cstdint>

#include "engine/base/EnumInfo.h"

namespace engine {

/// Hinge limits in degrees. min may exceed max: the allowed arc then runs from min up through
/// 180 to max (180 and 110 leave 110..180 out).
struct JointLimits {
    float min = 0.0f;
    float max = 0.0f;
    float bounciness = 0.0f;
    friend bool operator==(const JointLimits&, const JointLimits&) = default;
};

/// Pulls towards targetPosition (degrees for hinges) with spring (N·m per rad) and damper.
struct JointSpring {
    float spring = 0.0f;
    float damper = 0.0f;
    float targetPosition = 0.0f;
    friend bool operator==(const JointSpring&, const JointSpring&) = default;
};

/// Drives towards targetVelocity (degrees per second) with at most force (N·m).
struct JointMotor {
    float targetVelocity = 0.0f;
    float force = 0.0f;
    bool freeSpin = false;
    friend bool operator==(const JointMotor&, const JointMotor&) = default;
};

#define BRAKKEL_JOINT_MOTIONS(X) X(Locked, 0) X(Limited, 1) X(Free, 2)
BRAKKEL_ENUM(ConfigurableJointMotion, std::uint8_t, BRAKKEL_JOINT_MOTIONS)

/// A limit in metres (linear) or degrees (angular).
struct SoftJointLimit {
    float limit = 0.0f;
    float bounciness = 0.0f;
    float spring = 0.0f;
    float damper = 0.0f;
    friend bool operator==(const SoftJointLimit&, const SoftJointLimit&) = default;
};

/// A drive towards the joint's target pose; off while positionSpring and positionDamper are 0.
struct JointDrive {
    float positionSpring = 0.0f;
    float positionDamper = 0.0f;
    float maximumForce = 3.402823e38f;
    friend bool operator==(const JointDrive&, const JointDrive&) = default;
};

}  // namespace engine
