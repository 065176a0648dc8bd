/*
 * Translates the joint's per-axis settings into one description with six slots. Slots 0 to 2 hold
 * the linear axes and 3 to 5 the rotations about x, y and z, turned from degrees into radians.
 * Each slot is first assigned from its motion and limit and only then given its drive, because the
 * assignment replaces the whole slot.
 */
#include "engine/physics/ConfigurableJoint.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/JointSetup.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

using namespace joint_setup;

JointSetup ConfigurableJoint::Describe() const {
    JointSetup s;
    // One limit serves all three linear axes as a symmetric range; its sign is dropped, so -0.5
    // also means -0.5 to 0.5.
    const float l = std::fabs(linearLimit().limit);
    s.axes[0] = FromMotion(xMotion, -l, l, linearLimit().bounciness);
    s.axes[1] = FromMotion(yMotion, -l, l, linearLimit().bounciness);
    s.axes[2] = FromMotion(zMotion, -l, l, linearLimit().bounciness);
    // Only this rotation has separate ends, and their signs are kept: -20 and 70 degrees become
    // about -0.35 and 1.22. The bounciness is read from the low limit alone.
    s.axes[3] = FromMotion(angularXMotion, lowAngularXLimit().limit * kDegToRad, highAngularXLimit().limit * kDegToRad,
                           lowAngularXLimit().bounciness);
    // The middle rotation of the frame cannot pass a quarter turn.
    const float y = std::min(std::fabs(angularYLimit().limit), 89.0f) * kDegToRad;
    // A limit of 120 is cut to 89 degrees, giving about -1.55 to 1.55.
    s.axes[4] = FromMotion(angularYMotion, -y, y, angularYLimit().bounciness);
    const float z = std::min(std::fabs(angularZLimit().limit), 180.0f) * kDegToRad;
    s.axes[5] = FromMotion(angularZMotion, -z, z, angularZLimit().bounciness);
    AddDrive(s.axes[0], xDrive(), targetPosition.x);
    AddDrive(s.axes[1], yDrive(), targetPosition.y);
    AddDrive(s.axes[2], zDrive(), targetPosition.z);
    AddDrive(s.axes[3], angularXDrive(), targetAngles.x * kDegToRad);
    // The y and z rotations share one drive but keep their own targets.
    AddDrive(s.axes[4], angularYZDrive(), targetAngles.y * kDegToRad);
    AddDrive(s.axes[5], angularYZDrive(), targetAngles.z * kDegToRad);
    return s;
}

// Limits and drives are registered as their flat arrays, so stored numbers follow the order that
// ToLimit and ToDrive read.
void ConfigurableJoint::Reflect(TypeBuilder<ConfigurableJoint>& type) {
    type.Field("secondaryAxis", &ConfigurableJoint::secondaryAxis)
        .Field("xMotion", &ConfigurableJoint::xMotion)
        .Field("yMotion", &ConfigurableJoint::yMotion)
        .Field("zMotion", &ConfigurableJoint::zMotion)
        .Field("angularXMotion", &ConfigurableJoint::angularXMotion)
        .Field("angularYMotion", &ConfigurableJoint::angularYMotion)
        .Field("angularZMotion", &ConfigurableJoint::angularZMotion)
        .Field("targetPosition", &ConfigurableJoint::targetPosition)
        .Field("targetAngles", &ConfigurableJoint::targetAngles)
        .Field("linearLimit", &ConfigurableJoint::linearLimit_)
        .Field("lowAngularXLimit", &ConfigurableJoint::lowAngularXLimit_)
        .Field("highAngularXLimit", &ConfigurableJoint::highAngularXLimit_)
        .Field("angularYLimit", &ConfigurableJoint::angularYLimit_)
        .Field("angularZLimit", &ConfigurableJoint::angularZLimit_)
        .Field("xDrive", &ConfigurableJoint::xDrive_)
        .Field("yDrive", &ConfigurableJoint::yDrive_)
        .Field("zDrive", &ConfigurableJoint::zDrive_)
        .Field("angularXDrive", &ConfigurableJoint::angularXDrive_)
        .Field("angularYZDrive", &ConfigurableJoint::angularYZDrive_);
}

}  // namespace engine
