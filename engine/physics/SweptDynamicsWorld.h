#pragma once
// Bullet's dynamics world with the fast-body sweep in its integration (internal to
// engine/physics): each body's step motion, as the solver left it, is cut short where the body
// would pass into something (FastBodySweep). Bullet's own motion clamping leaves out bodies of
// several colliders; this one covers every dynamic body. Objects placed just before a step (the
// triggers that ride on bodies) have their bounds brought up to date then, and the step's own
// pass over the bounds leaves them alone.
#include <btBulletDynamicsCommon.h>

#include <vector>

#include "engine/physics/TouchingContacts.h"

namespace engine {

class SweptDynamicsWorld final : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

    /// Updates OBJECT's bounds now; the next step's bounds pass skips it.
    void PlaceBeforeStep(btCollisionObject& object);
    /// Forgets what was placed (after a step, or when none was taken).
    void ForgetPlaced() { placed_.clear(); }

protected:
    void integrateTransforms(btScalar timeStep) override;
    void updateAabbs() override;

private:
    // Kept from step to step so that a step allocates nothing.
    TouchingContacts touching_;  // the contacts of the bodies swept this step
    btAlignedObjectArray<btTransform> predicted_;
    std::vector<bool> swept_;
    std::vector<const btCollisionObject*> selves_;
    std::vector<const btCollisionObject*> placed_;  // by world array index, until the next bounds pass
};

}  // namespace engine
