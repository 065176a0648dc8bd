#pragma once
// Bullet's collision dispatcher (internal to engine/physics), listing the manifolds that hold
// contact points right after its own pass over the broadphase pairs, while the pass has just
// brought every manifold into the cache. The step's contact reading then walks those few
// instead of every manifold of a busy scene, most of them empty and cold by the end of the step.
#include <btBulletCollisionCommon.h>

#include <vector>

namespace engine {

class ContactDispatcher final : public btCollisionDispatcher {
public:
    using btCollisionDispatcher::btCollisionDispatcher;

    void dispatchAllCollisionPairs(btOverlappingPairCache* pairs, const btDispatcherInfo& info, btDispatcher* dispatcher) override;
    btPersistentManifold* getNewManifold(const btCollisionObject* a, const btCollisionObject* b) override;
    void releaseManifold(btPersistentManifold* manifold) override;
    void clearManifold(btPersistentManifold* manifold) override;

    /// The manifolds holding contact points, in manifold order: what walking every manifold
    /// finds. From the list made after the last pass, unless a manifold was made, cleared or
    /// released since; then it walks them all.
    const std::vector<const btPersistentManifold*>& ManifoldsWithContacts();

    /// True when the last ManifoldsWithContacts answered from the pass's list (for tests).
    bool answeredFromPass() const { return answeredFromPass_; }

private:
    void ListWithContacts();

    std::vector<const btPersistentManifold*> listed_;  // in manifold order
    bool passing_ = false;  // inside the pass
    bool fresh_ = false;    // nothing made, cleared or released since the pass
    bool answeredFromPass_ = false;
};

}  // namespace engine
