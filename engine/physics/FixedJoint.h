#pragma once
// Holds the body rigidly to its connected body (or to the world) as they were when it was built.

#include "engine/core/TypeRegistry.h"
#include "engine/physics/Joint.h"

namespace engine {

class FixedJoint : public Joint {
public:
    BRAKKEL_COMPONENT(FixedJoint, Joint)

    static void Reflect(TypeBuilder<FixedJoint>& type);

protected:
    JointSetup Describe() const override;
};

}  // namespace engine
