#pragma once
// The push an explosion gives a body. Chosen model (see docs/engine-physics.md):
//   d = distance from the explosion centre to the body's nearest point p;
//   no push when radius > 0 and d > radius;
//   magnitude = force * (1 - d / radius)   (the full force when radius is 0);
//   direction = from (centre - up * upwardsModifier) to p, normalised, so a positive modifier
//               lifts bodies;
//   the force acts at p, so a body hit off its centre of mass also spins.

#include <optional>

#include "engine/base/Vector3.h"

namespace engine {

struct ExplosionPush {
    Vector3 force;     ///< in the units of the force passed in
    Vector3 position;  ///< world point the force acts at
};

/// nearestPoint is the body's surface point closest to centre (centre itself when inside);
/// bodyCenter breaks the tie when the direction would be zero.
std::optional<ExplosionPush> ComputeExplosionPush(float force, const Vector3& centre, float radius,
                                                  float upwardsModifier, const Vector3& nearestPoint,
                                                  const Vector3& bodyCenter);

}  // namespace engine
