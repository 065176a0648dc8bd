#pragma once
// Bullet's dynamics world with the fast-body sweep in its integration (internal to
// engine/physics): each body's step motion, as the solver left it, is cut short where the body
// would pass into something (FastBodySweep). Bullet's own motion clamping leaves out bodies of
// several colliders; this one covers every dynamic body.
#include <btBulletDynamicsCommon.h>

#include "engine/physics/TouchingContacts.h"

namespace engine {

class SweptDynamicsWorld final : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

protected:
    void integrateTransforms(btScalar timeStep) override;

private:
    TouchingContacts touching_;  // read once a step, when the first body is swept
};

}  // namespace engine
