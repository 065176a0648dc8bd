/*
 * Describes the hinge through a single axis of the setup, the turn about the joint's x, and
 * converts the component's degrees to the radians that the setup takes. Limits, spring and motor
 * are switched on separately and can be combined.
 */
#include "engine/physics/HingeJoint.h"

#include "engine/physics/JointSetup.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

using namespace joint_setup;

JointSetup HingeJoint::Describe() const {
    JointSetup s;
    JointAxis turn = Free();
    if (useLimits) {
        float lo = limits().min;
        const float hi = limits().max;
        if (lo > hi) lo -= 360.0f;  // the arc from min round through 180 to max
        // Limits of 170 to -170 arrive here as -190 to -170, an arc of 20 degrees; a span of 360
        // or more restricts nothing, so the axis stays free.
        if (hi - lo < 360.0f) turn = Limited(lo * kDegToRad, hi * kDegToRad, limits().bounciness);
    }
    if (useSpring) {
        turn.spring = true;
        turn.stiffness = spring().spring;
        turn.damping = spring().damper;
        turn.target = spring().targetPosition * kDegToRad;
    }
    if (useMotor) {
        turn.motor = true;
        turn.motorVelocity = motor().targetVelocity * kDegToRad;
        turn.motorForce = motor().force;
    }
    s.axes[3] = turn;
    return s;
}

void HingeJoint::Reflect(TypeBuilder<HingeJoint>& type) {
    type.Field("useLimits", &HingeJoint::useLimits)
        .Field("useSpring", &HingeJoint::useSpring)
        .Field("useMotor", &HingeJoint::useMotor)
        .Field("limits", &HingeJoint::limits_)
        .Field("spring", &HingeJoint::spring_)
        .Field("motor", &HingeJoint::motor_)
        .Field("motorFreeSpin", &HingeJoint::motorFreeSpin_);
}

}  // namespace engine
