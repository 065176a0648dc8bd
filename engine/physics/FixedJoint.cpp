/*
 * Adds nothing to Joint's own settings: a default JointSetup describes it and no further fields
 * are reflected.
 */
#include "engine/physics/FixedJoint.h"

#include "engine/physics/JointSetup.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

using namespace joint_setup;

JointSetup FixedJoint::Describe() const { return {}; }

void FixedJoint::Reflect(TypeBuilder<FixedJoint>& type) { (void)type; }

}  // namespace engine
