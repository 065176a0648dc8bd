/*
 * Describes the joint to the physics code as six free axes, the first three carrying the spring
 * and damper, together with a radial spring and its distance band.
 */
#include "engine/physics/SpringJoint.h"

#include "engine/physics/JointSetup.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

using namespace joint_setup;

JointSetup SpringJoint::Describe() const {
    JointSetup s;
    // Each pass fills two entries: i = 1 sets axis 1 with the spring and axis 4 without.
    for (int i = 0; i < 3; ++i) {
        JointAxis a = Free();
        a.spring = true;
        a.stiffness = spring;
        a.damping = damper;
        s.axes[static_cast<std::size_t>(i)] = a;
        s.axes[static_cast<std::size_t>(i + 3)] = Free();
    }
    s.radialSpring = true;
    s.minDistance = minDistance;
    s.maxDistance = maxDistance;
    return s;
}

void SpringJoint::Reflect(TypeBuilder<SpringJoint>& type) {
    type.Field("spring", &SpringJoint::spring)
        .Field("damper", &SpringJoint::damper)
        .Field("minDistance", &SpringJoint::minDistance)
        .Field("maxDistance", &SpringJoint::maxDistance);
}

}  // namespace engine
