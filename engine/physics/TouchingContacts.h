#pragma once
// The contacts the last collision pass left between bodies (internal to engine/physics), read by
// the fast-body sweep: a convex body that touches a convex one and moves away from every contact
// plane between them cannot strike it within the step (the other lies wholly behind each plane),
// so the sweep leaves that pair out instead of casting from inside it, the costliest cast there is.
#include <LinearMath/btVector3.h>

#include <vector>

class btCollisionObject;
class btDispatcher;
class btPersistentManifold;

namespace engine {

class TouchingContacts {
public:
    /// Reads the contact points of DISPATCHER's manifolds (after the collision pass of a step)
    /// that involve one of SELVES, the bodies about to be swept; the rest of a busy scene's
    /// contacts are never asked about.
    void Read(btDispatcher& dispatcher, const std::vector<const btCollisionObject*>& selves);
    /// As above, from MANIFOLDS, the ones holding points (the dispatcher noted them in its pass).
    void Read(const std::vector<const btPersistentManifold*>& manifolds, const std::vector<const btCollisionObject*>& selves);
    /// True when SELF and OTHER have contacts and DIRECTION (of SELF's motion) heads into none of
    /// them by more than FACING (a cosine), so a sweep need not test the pair. False for a SELF
    /// that was not read (the pair is then swept, the safe answer).
    bool MovesAwayFrom(const btCollisionObject& self, const btCollisionObject& other, const btVector3& direction,
                       float facing) const;

private:
    struct Touch {
        const btCollisionObject* self;
        const btCollisionObject* other;
        btVector3 normal;  // from OTHER toward SELF
    };
    std::vector<Touch> touches_;  // sorted by (self, other)
    std::vector<const btCollisionObject*> selves_;  // sorted, for the reading
    std::vector<const btPersistentManifold*> all_;  // every manifold with points, for the dispatcher's reading
};

}  // namespace engine
