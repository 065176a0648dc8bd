#include "engine/physics/ContactDispatcher.h"

#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>

namespace engine {

ContactDispatcher::ContactDispatcher(btCollisionConfiguration* configuration) : btCollisionDispatcher(configuration) {
    setNearCallback(&ContactDispatcher::NearCallback);
}

void ContactDispatcher::dispatchAllCollisionPairs(btOverlappingPairCache* pairs, const btDispatcherInfo& info,
                                                  btDispatcher* dispatcher) {
    noted_.clear();
    reported_ = 0;
    passing_ = true;
    btCollisionDispatcher::dispatchAllCollisionPairs(pairs, info, dispatcher);
    passing_ = false;
    fresh_ = true;
}

btPersistentManifold* ContactDispatcher::getNewManifold(const btCollisionObject* a, const btCollisionObject* b) {
    if (!passing_) fresh_ = false;
    return btCollisionDispatcher::getNewManifold(a, b);
}

void ContactDispatcher::releaseManifold(btPersistentManifold* manifold) {
    if (!passing_) fresh_ = false;
    btCollisionDispatcher::releaseManifold(manifold);
}

void ContactDispatcher::clearManifold(btPersistentManifold* manifold) {
    if (!passing_) fresh_ = false;
    btCollisionDispatcher::clearManifold(manifold);
}

void ContactDispatcher::NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
    auto& self = static_cast<ContactDispatcher&>(dispatcher);
    defaultNearCallback(pair, dispatcher, info);
    self.Note(pair);
}

void ContactDispatcher::Note(const btBroadphasePair& pair) {
    if (pair.m_algorithm == nullptr) return;
    held_.resize(0);
    pair.m_algorithm->getAllContactManifolds(held_);
    // Two compounds without a bounds tree each are handled by the single-compound algorithm the
    // compound-pair one derives from, whose own report leaves that part's manifolds out.
    const auto* a = static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    const auto* b = static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    if (a->getCollisionShape()->isCompound() && b->getCollisionShape()->isCompound()) {
        if (auto* both = dynamic_cast<btCompoundCompoundCollisionAlgorithm*>(pair.m_algorithm)) {
            both->btCompoundCollisionAlgorithm::getAllContactManifolds(held_);
        }
    }
    reported_ += held_.size();
    for (int i = 0; i < held_.size(); ++i) {
        if (held_[i]->getNumContacts() > 0) noted_.push_back(held_[i]);
    }
}

const std::vector<const btPersistentManifold*>& ContactDispatcher::ManifoldsWithContacts(
    const btAlignedObjectArray<btPersistentManifold*>& unpaired) {
    answeredFromPass_ = fresh_ && reported_ + unpaired.size() == getNumManifolds();
    if (!answeredFromPass_) {
        WalkAll();
        return found_;
    }
    found_.assign(noted_.begin(), noted_.end());
    for (int i = 0; i < unpaired.size(); ++i) {
        if (unpaired[i]->getNumContacts() > 0) found_.push_back(unpaired[i]);
    }
    return found_;
}

void ContactDispatcher::WalkAll() {
    found_.clear();
    for (int i = 0; i < getNumManifolds(); ++i) {
        const btPersistentManifold* m = getManifoldByIndexInternal(i);
        if (m->getNumContacts() > 0) found_.push_back(m);
    }
}

}  // namespace engine
