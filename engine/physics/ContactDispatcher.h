#pragma once
// Bullet's collision dispatcher (internal to engine/physics), noting during its own pass over
// the broadphase pairs which manifolds hold contact points, while each is still in the cache.
// Reading the step's contacts then walks those few instead of every manifold of a busy scene,
// most of them empty and cold by the end of the step.
#include <btBulletCollisionCommon.h>

#include <vector>

namespace engine {

class ContactDispatcher final : public btCollisionDispatcher {
public:
    explicit ContactDispatcher(btCollisionConfiguration* configuration);

    void dispatchAllCollisionPairs(btOverlappingPairCache* pairs, const btDispatcherInfo& info, btDispatcher* dispatcher) override;
    btPersistentManifold* getNewManifold(const btCollisionObject* a, const btCollisionObject* b) override;
    void releaseManifold(btPersistentManifold* manifold) override;
    void clearManifold(btPersistentManifold* manifold) override;

    /// The manifolds holding contact points: what walking every manifold finds, in the order the
    /// pass met them (each manifold's `m_index1a` is its place among all). UNPAIRED are the
    /// manifolds no pair holds (the dynamics world's predictive ones). When a manifold was made,
    /// cleared or released since the last pass, or the pairs did not account for every manifold,
    /// it walks them all.
    const std::vector<const btPersistentManifold*>& ManifoldsWithContacts(const btAlignedObjectArray<btPersistentManifold*>& unpaired);

    /// True when the last ManifoldsWithContacts answered from the pass (for tests).
    bool answeredFromPass() const { return answeredFromPass_; }

private:
    static void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info);
    void Note(const btBroadphasePair& pair);
    void WalkAll();

    std::vector<const btPersistentManifold*> noted_;  // with points, in pair order
    std::vector<const btPersistentManifold*> found_;  // the answer
    btManifoldArray held_;                            // one pair's manifolds
    int reported_ = 0;      // manifolds the pass's pairs hold
    bool passing_ = false;  // inside the pass
    bool fresh_ = false;    // nothing made, cleared or released since the pass
    bool answeredFromPass_ = false;
};

}  // namespace engine
