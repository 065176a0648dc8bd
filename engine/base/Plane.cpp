/*
 * Solves Dot(normal, origin + t * direction) + distance = 0 for t, rejecting near-parallel rays
 * before the division.
 */
#include "engine/base/Plane.h"

#include <cmath>

namespace engine {

bool Plane::Raycast(const Ray& ray, float& enter) const {
    const float along = Vector3::Dot(ray.direction, normal);
    const float toPlane = -Vector3::Dot(ray.origin, normal) - distance;
    if (std::fabs(along) < 1e-6f) {
        enter = 0.0f;
        return false;
    }
    enter = toPlane / along;
    // An origin on the plane itself gives 0 and counts as a miss.
    return enter > 0.0f;
}

}  // namespace engine
