#pragma once
// Bullet's dynamics world with the fast-body sweep in its integration (internal to
// engine/physics): each body's step motion, as the solver left it, is cut short where the body
// would pass into something (FastBodySweep). Bullet's own motion clamping leaves out bodies of
// several colliders; this one covers every dynamic body.
#include <btBulletDynamicsCommon.h>

#include <vector>

#include "engine/physics/TouchingContacts.h"

namespace engine {

class SweptDynamicsWorld final : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

protected:
    void integrateTransforms(btScalar timeStep) override;

private:
    // Kept from step to step so that a step allocates nothing.
    TouchingContacts touching_;  // the contacts of the bodies swept this step
    btAlignedObjectArray<btTransform> predicted_;
    std::vector<bool> swept_;
    std::vector<const btCollisionObject*> selves_;
};

}  // namespace engine
