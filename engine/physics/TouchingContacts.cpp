/*
 * Gathers the contact normals of a chosen set of bodies into one sorted list, then answers for a
 * pair whether a motion leaves the surfaces where they touch. The dispatcher overload of Read only
 * filters the manifolds and hands them to the other overload, which replaces the previous reading.
 * MovesAwayFrom searches that list, so it reflects the last Read and not any later movement.
 */
#include "engine/physics/TouchingContacts.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <functional>

namespace engine {

namespace {
// Orders touches by self, then by other. The sort and the search must both use it, since a binary
// search needs the order the list was sorted in. std::less gives a total order even for pointers
// to unrelated objects, which plain < does not promise.
bool Before(const btCollisionObject* selfA, const btCollisionObject* otherA, const btCollisionObject* selfB,
            const btCollisionObject* otherB) {
    const std::less<const btCollisionObject*> less;
    if (selfA != selfB) return less(selfA, selfB);
    return less(otherA, otherB);
}
}  // namespace

void TouchingContacts::Read(btDispatcher& dispatcher, const std::vector<const btCollisionObject*>& selves) {
    all_.clear();
    for (int m = 0; m < dispatcher.getNumManifolds(); ++m) {
        const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(m);
        if (manifold->getNumContacts() > 0) all_.push_back(manifold);
    }
    Read(all_, selves);
}

void TouchingContacts::Read(const std::vector<const btPersistentManifold*>& manifolds,
                            const std::vector<const btCollisionObject*>& selves) {
    touches_.clear();
    selves_.assign(selves.begin(), selves.end());
    const std::less<const btCollisionObject*> less;
    std::sort(selves_.begin(), selves_.end(), less);
    const auto wanted = [&](const btCollisionObject* o) { return std::binary_search(selves_.begin(), selves_.end(), o, less); };
    for (const btPersistentManifold* manifold : manifolds) {
        const int points = manifold->getNumContacts();
        if (points == 0) continue;
        const btCollisionObject* a = manifold->getBody0();
        const btCollisionObject* b = manifold->getBody1();
        const bool readA = wanted(a);
        const bool readB = wanted(b);
        if (!readA && !readB) continue;
        for (int p = 0; p < points; ++p) {
            // Bullet's normal points from B toward A.
            const btVector3& towardA = manifold->getContactPoint(p).m_normalWorldOnB;
            // A contact between two chosen bodies is stored twice, once from each side with the
            // normal turned round, so either can be looked up as self.
            if (readA) touches_.push_back({a, b, towardA});
            if (readB) touches_.push_back({b, a, -towardA});
        }
    }
    std::sort(touches_.begin(), touches_.end(),
              [](const Touch& l, const Touch& r) { return Before(l.self, l.other, r.self, r.other); });
}

bool TouchingContacts::MovesAwayFrom(const btCollisionObject& self, const btCollisionObject& other,
                                     const btVector3& direction, float facing) const {
    auto it = std::lower_bound(touches_.begin(), touches_.end(), std::make_pair(&self, &other),
                               [](const Touch& t, const std::pair<const btCollisionObject*, const btCollisionObject*>& key) {
                                   return Before(t.self, t.other, key.first, key.second);
                               });
    bool any = false;
    for (; it != touches_.end() && it->self == &self && it->other == &other; ++it) {
        // One contact met too squarely settles the pair: with facing 0.1, a dot product of -0.05
        // passes and -0.2 returns false.
        if (it->normal.dot(direction) <= -facing) return false;
        any = true;
    }
    return any;
}

}  // namespace engine
