#include "engine/physics/FastBodySweep.h"

#include "engine/physics/TouchingContacts.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

namespace engine {

namespace {
// Sizes below this are treated as this (a collider scaled to nothing keeps a tiny shape).
constexpr float kSmallestHalf = 0.005f;
// How far into the surface the body is left, so that the next step finds the two touching.
constexpr float kContactDepth = 0.004f;
// A surface is struck only when the motion heads into it by more than this (its cosine), not
// when the body slides along it.
constexpr float kFacing = 0.01f;

struct FirstStrike final : btCollisionWorld::ConvexResultCallback {
    FirstStrike(btCollisionWorld& world, btRigidBody& self, const btVector3& motion, const TouchingContacts* touching)
        : world_(world), self_(self), direction_(motion.normalized()), touching_(touching) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* other = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (other == nullptr || other == &self_ || !other->hasContactResponse()) return false;
        if (!self_.checkCollideWith(other)) return false;  // joined without collision
        btBroadphaseProxy* own = self_.getBroadphaseHandle();
        if (own == nullptr) return false;
        btOverlapFilterCallback* filter = world_.getPairCache()->getOverlapFilterCallback();
        if (filter != nullptr && !filter->needBroadphaseCollision(own, proxy)) return false;
        return touching_ == nullptr || !other->getCollisionShape()->isConvex() ||
               !touching_->MovesAwayFrom(self_, *other, direction_, kFacing);
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        const btVector3 normal =
            normalInWorldSpace ? r.m_hitNormalLocal : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        // Moving along or away from it (a blade sliding on the floor still finds the wall ahead).
        // A surface it touches already and still heads into counts too: a corner struck hard
        // turns the body more than it slows it, and it would go on through.
        if (normal.dot(direction_) > -kFacing) return m_closestHitFraction;
        m_closestHitFraction = std::min(m_closestHitFraction, r.m_hitFraction);
        return m_closestHitFraction;
    }

private:
    btCollisionWorld& world_;
    btRigidBody& self_;
    btVector3 direction_;
    const TouchingContacts* touching_;
};

float FirstTouch(btCollisionWorld& world, btRigidBody& body, const btConvexShape& shape, const btTransform& from,
                 const btVector3& motion, const TouchingContacts* touching) {
    btTransform to = from;
    to.setOrigin(from.getOrigin() + motion);
    FirstStrike strike(world, body, motion, touching);
    world.convexSweepTest(&shape, from, to, strike);
    return strike.m_closestHitFraction;
}
}  // namespace

float FastBodySweep::SweptMotion(const btCollisionShape& shape) {
    btVector3 lo, hi;
    shape.getAabb(btTransform::getIdentity(), lo, hi);
    const btVector3 half = (hi - lo) * 0.5f;
    return std::max(std::min(half.x(), half.y()), kSmallestHalf);
}

float FastBodySweep::Allowed(btCollisionWorld& world, btRigidBody& body, const btVector3& motion,
                             const TouchingContacts* touching) {
    const float length = motion.length();
    if (!(length > 0.0f)) return 1.0f;
    const btTransform& frame = body.getWorldTransform();
    const btCollisionShape* shape = body.getCollisionShape();
    float first = 1.0f;
    if (shape->isCompound()) {
        const auto* compound = static_cast<const btCompoundShape*>(shape);
        for (int i = 0; i < compound->getNumChildShapes(); ++i) {
            const btCollisionShape* child = compound->getChildShape(i);
            if (!child->isConvex()) continue;
            first = std::min(first, FirstTouch(world, body, *static_cast<const btConvexShape*>(child),
                                               frame * compound->getChildTransform(i), motion, nullptr));
        }
    } else if (shape->isConvex()) {
        first = FirstTouch(world, body, *static_cast<const btConvexShape*>(shape), frame, motion, touching);
    }
    if (!(first < 1.0f)) return 1.0f;
    return std::min(first + kContactDepth / length, 1.0f);
}

}  // namespace engine
