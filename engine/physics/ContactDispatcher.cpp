/*
 * Keeps a list of the manifolds with contacts, built as each pass ends and reused until a manifold
 * is made, cleared or released outside a pass.
 */
#include "engine/physics/ContactDispatcher.h"

namespace engine {

void ContactDispatcher::dispatchAllCollisionPairs(btOverlappingPairCache* pairs, const btDispatcherInfo& info,
                                                  btDispatcher* dispatcher) {
    // Manifold changes during the pass must not mark the list stale, as it is rebuilt straight
    // afterwards.
    passing_ = true;
    btCollisionDispatcher::dispatchAllCollisionPairs(pairs, info, dispatcher);
    passing_ = false;
    ListWithContacts();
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

const std::vector<const btPersistentManifold*>& ContactDispatcher::ManifoldsWithContacts() {
    // Noted before any rebuild. A rebuild here leaves fresh_ false, so later calls walk all
    // manifolds again until the next pass.
    answeredFromPass_ = fresh_;
    if (!fresh_) ListWithContacts();
    return listed_;
}

void ContactDispatcher::ListWithContacts() {
    // Callers hold a reference to this same vector, so its contents change under them here.
    listed_.clear();
    const int count = getNumManifolds();
    for (int i = 0; i < count; ++i) {
        const btPersistentManifold* m = getManifoldByIndexInternal(i);
        if (m->getNumContacts() > 0) listed_.push_back(m);
    }
}

}  // namespace engine
