#include "engine/physics/SweptDynamicsWorld.h"

#include "engine/physics/FastBodySweep.h"

namespace engine {

void SweptDynamicsWorld::integrateTransforms(btScalar timeStep) {
    bool contactsRead = false;
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
        btRigidBody& body = *m_nonStaticRigidBodies[i];
        body.setHitFraction(1.0f);
        if (!body.isActive() || body.isStaticOrKinematicObject()) continue;
        btTransform predicted;
        body.predictIntegratedTransform(timeStep, predicted);
        const btVector3 motion = predicted.getOrigin() - body.getWorldTransform().getOrigin();
        if (motion.length() > FastBodySweep::SweptMotion(*body.getCollisionShape())) {
            if (!contactsRead) {
                touching_.Read(*getDispatcher());
                contactsRead = true;
            }
            const float allowed = FastBodySweep::Allowed(*this, body, motion, &touching_);
            if (allowed < 1.0f) body.predictIntegratedTransform(timeStep * allowed, predicted);
        }
        body.proceedToTransform(predicted);
    }
}

}  // namespace engine
