/*
 * Forwards scene-wide physics calls to the single PhysicsWorld instance and holds no state of its
 * own, so settings made here act on that shared world.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/PhysicsWorld.h"

namespace engine {

// Returns a copy, so editing the result leaves the world unchanged until it is passed to
// SetGravity.
Vector3 Physics::gravity() { return PhysicsWorld::Instance().gravity; }
void Physics::SetGravity(const Vector3& g) { PhysicsWorld::Instance().gravity = g; }

void Physics::IgnoreLayerCollision(int a, int b, bool ignore) { PhysicsWorld::Instance().SetLayerCollision(a, b, ignore); }
// The matrix stores permission, hence the negation; a layer outside 0..31 never collides there and
// so reads as ignored.
bool Physics::GetIgnoreLayerCollision(int a, int b) { return !PhysicsWorld::Instance().layers.CanCollide(a, b); }
void Physics::IgnoreCollision(const Collider& a, const Collider& b, bool ignore) {
    PhysicsWorld::Instance().IgnoreCollision(a, b, ignore);
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, std::uint32_t layerMask) {
    return PhysicsWorld::Instance().Raycast(ray, maxDistance, layerMask, &hit);
}
// Passes a null hit pointer for callers that only need to know whether something was struck.
bool Physics::Raycast(const Ray& ray, float maxDistance, std::uint32_t layerMask) {
    return PhysicsWorld::Instance().Raycast(ray, maxDistance, layerMask, nullptr);
}
bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                      std::uint32_t layerMask) {
    return Raycast(Ray(origin, direction), hit, maxDistance, layerMask);
}
bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, std::uint32_t layerMask) {
    return Raycast(Ray(origin, direction), maxDistance, layerMask);
}
std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, std::uint32_t layerMask) {
    return PhysicsWorld::Instance().RaycastAll(ray, maxDistance, layerMask);
}
// Unlike the ray and sphere sweeps, the default mask here is AllLayers, so layer 2 is included
// unless the caller masks it out.
std::vector<Ref<Collider>> Physics::OverlapSphere(const Vector3& position, float radius, std::uint32_t layerMask) {
    return PhysicsWorld::Instance().OverlapSphere(position, radius, layerMask);
}
bool Physics::SphereCast(const Ray& ray, float radius, RaycastHit& hit, float maxDistance, std::uint32_t layerMask) {
    return PhysicsWorld::Instance().SphereCast(ray, radius, maxDistance, layerMask, &hit);
}

}  // namespace engine
