#pragma once
// Pulls the anchors together with a spring once their distance leaves [minDistance, maxDistance].

#include "engine/core/TypeRegistry.h"
#include "engine/physics/Joint.h"

namespace engine {

class SpringJoint : public Joint {
public:
    BRAKKEL_COMPONENT(SpringJoint, Joint)

    /// N per metre of stretch beyond the band.
    float spring = 10.0f;
    /// N per m/s of relative speed.
    float damper = 0.2f;
    float minDistance = 0.0f;
    float maxDistance = 0.0f;

    static void Reflect(TypeBuilder<SpringJoint>& type);

protected:
    JointSetup Describe() const override;
};

}  // namespace engine
