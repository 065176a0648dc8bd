/*
 * Ties a collider's life to the physics world and answers geometric questions about it. Awake
 * registers it; OnDestroy and the destructor both take it out. The queries join the world's frame
 * for the collider with the shape its fields give at the moment of the call.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/BulletMath.h"
#include "engine/physics/CoreAdapter.h"
#include "engine/physics/PhysicsRuntime.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

Collider::Collider() : runtime_(std::make_unique<Runtime>()) {}

Collider::~Collider() {
    // There may be no world at this point, hence the null test instead of Instance.
    if (PhysicsWorld* world = PhysicsWorld::Existing()) world->Remove(*this);
}

void Collider::Awake() {
    // The id comes first, so the collider already carries it when the world receives it.
    id_ = PhysicsWorld::Instance().NextId();
    PhysicsWorld::Instance().Add(*this);
}

void Collider::OnDestroy() { PhysicsWorld::Instance().Remove(*this); }

void Collider::Reflect(TypeBuilder<Collider>& type) {
    type.Field("enabled", &Collider::enabled).Field("isTrigger", &Collider::isTrigger);
}

Ref<Rigidbody> Collider::attachedRigidbody() const {
    if (runtime_->active) return Ref<Rigidbody>(runtime_->owner);
    // Not simulated yet: the body it will join.
    return Ref<Rigidbody>(GetComponentInParent<Rigidbody>());
}

Bounds Collider::bounds() const {
    const ColliderGeometry g = Geometry();
    const btTransform frame = PhysicsWorld::Instance().ColliderFrame(*this);
    const Vector3 h = g.HalfExtents(physics_detail::ScaleToRoot(transform()));
    const btMatrix3x3& basis = frame.getBasis();
    // Extents of the turned box: sum of the absolute axis contributions.
    Vector3 extents;
    // Half extents (1, 2, 3) turned a quarter about z give x = 0*1 + 1*2 + 0*3 = 2 and y = 1.
    for (int i = 0; i < 3; ++i) {
        extents[i] = std::fabs(basis[i][0]) * h.x + std::fabs(basis[i][1]) * h.y + std::fabs(basis[i][2]) * h.z;
    }
    Bounds b;
    b.center = FromBt(frame.getOrigin());
    b.extents = extents;
    return b;
}

bool Collider::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const {
    return PhysicsWorld::Instance().RaycastCollider(*this, ray, maxDistance, &hit);
}

Vector3 Collider::ClosestPoint(const Vector3& point) const {
    const btTransform frame = PhysicsWorld::Instance().ColliderFrame(*this);
    // The frame holds only rotation and position, so the scale is passed separately to the shape
    // below.
    const Vector3 local = FromBt(frame.inverse() * ToBt(point));
    const Vector3 nearest = Geometry().ClosestPoint(physics_detail::ScaleToRoot(transform()), local);
    return FromBt(frame * ToBt(nearest));
}

}  // namespace engine
