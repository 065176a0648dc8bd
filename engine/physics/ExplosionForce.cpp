/*
 * Scales the force by distance and aims it from a point shifted against the up axis, falling back
 * to other directions when that one has no length.
 */
#include "engine/physics/ExplosionForce.h"

namespace engine {

std::optional<ExplosionPush> ComputeExplosionPush(float force, const Vector3& centre, float radius,
                                                  float upwardsModifier, const Vector3& nearestPoint,
                                                  const Vector3& bodyCenter) {
    const float distance = Vector3::Distance(centre, nearestPoint);
    if (radius > 0.0f && distance > radius) return std::nullopt;
    // Force 100 at distance 1 with radius 4 gives 75; exactly at the radius it gives 0, still
    // returned as a push and not as nullopt.
    const float falloff = radius > 0.0f ? 1.0f - distance / radius : 1.0f;
    const Vector3 origin = centre - Vector3::up * upwardsModifier;
    Vector3 direction = (nearestPoint - origin).normalized();
    if (direction.sqrMagnitude() == 0.0f) direction = (bodyCenter - origin).normalized();
    if (direction.sqrMagnitude() == 0.0f) direction = Vector3::up;
    return ExplosionPush{direction * (force * falloff), nearestPoint};
}

}  // namespace engine
