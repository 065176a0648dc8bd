#include "engine/physics/SweptDynamicsWorld.h"

#include "engine/physics/ContactDispatcher.h"

#include "engine/physics/FastBodySweep.h"
#include "engine/physics/PhysicsRuntime.h"

namespace engine {

void SweptDynamicsWorld::PlaceBeforeStep(btCollisionObject& object) {
    updateSingleAabb(&object);
    const auto index = static_cast<std::size_t>(object.getWorldArrayIndex());
    if (index >= placed_.size()) placed_.resize(index + 1, nullptr);
    placed_[index] = &object;
}

void SweptDynamicsWorld::updateAabbs() {
    // As Bullet's own pass, less the objects whose bounds were brought up to date since the last
    // one: a second update to the same bounds changes nothing but costs as much as the first.
    const int count = m_collisionObjects.size();
    for (int i = 0; i < count; ++i) {
        btCollisionObject* object = m_collisionObjects[i];
        const auto index = static_cast<std::size_t>(i);
        if (index < placed_.size() && placed_[index] == object) continue;
        if (m_forceUpdateAllAabbs || object->isActive()) updateSingleAabb(object);
    }
    placed_.clear();
}

void SweptDynamicsWorld::integrateTransforms(btScalar timeStep) {
    // First each body's own motion (it depends on nothing else), so that only the contacts of the
    // bodies to be swept are read; then the moves in body order, each sweep seeing the bodies
    // before it where they have just gone.
    const int count = m_nonStaticRigidBodies.size();
    predicted_.resize(count, btTransform::getIdentity());
    swept_.assign(static_cast<std::size_t>(count), false);
    selves_.clear();
    for (int i = 0; i < count; ++i) {
        btRigidBody& body = *m_nonStaticRigidBodies[i];
        body.setHitFraction(1.0f);
        if (!body.isActive() || body.isStaticOrKinematicObject()) continue;
        btTransform& predicted = predicted_[i];
        body.predictIntegratedTransform(timeStep, predicted);
        const btVector3 motion = predicted.getOrigin() - body.getWorldTransform().getOrigin();
        const auto* proxy = static_cast<const PhysicsProxy*>(body.getUserPointer());
        const float sweptMotion = proxy != nullptr && proxy->kind == PhysicsProxy::Kind::Body
                                      ? proxy->sweptMotion
                                      : FastBodySweep::SweptMotion(*body.getCollisionShape());
        if (motion.length() > sweptMotion) {
            swept_[static_cast<std::size_t>(i)] = true;
            selves_.push_back(&body);
        }
    }
    if (!selves_.empty()) {
        if (auto* contacts = dynamic_cast<ContactDispatcher*>(getDispatcher())) {
            touching_.Read(contacts->ManifoldsWithContacts(), selves_);
        } else {
            touching_.Read(*getDispatcher(), selves_);
        }
    }
    for (int i = 0; i < count; ++i) {
        btRigidBody& body = *m_nonStaticRigidBodies[i];
        if (!body.isActive() || body.isStaticOrKinematicObject()) continue;
        btTransform& predicted = predicted_[i];
        if (swept_[static_cast<std::size_t>(i)]) {
            const btVector3 motion = predicted.getOrigin() - body.getWorldTransform().getOrigin();
            const float allowed = FastBodySweep::Allowed(*this, body, motion, &touching_);
            if (allowed < 1.0f) body.predictIntegratedTransform(timeStep * allowed, predicted);
        }
        body.proceedToTransform(predicted);
    }
}

}  // namespace engine
