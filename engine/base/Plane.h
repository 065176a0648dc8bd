#pragma once
// An infinite plane: points p with Dot(normal, p) + distance == 0.

#include "engine/base/Ray.h"
#include "engine/base/Vector3.h"

namespace engine {

struct Plane {
    Vector3 normal{0.0f, 0.0f, 1.0f};
    float distance = 0.0f;

    Plane() = default;
    /// Plane through inPoint with the given normal (normalised here).
    Plane(const Vector3& inNormal, const Vector3& inPoint)
        : normal(inNormal.normalized()), distance(-Vector3::Dot(normal, inPoint)) {}
    Plane(const Vector3& inNormal, float d) : normal(inNormal.normalized()), distance(d) {}

    /// Signed distance, positive on the side the normal points to.
    float GetDistanceToPoint(const Vector3& point) const { return Vector3::Dot(normal, point) + distance; }
    bool GetSide(const Vector3& point) const { return GetDistanceToPoint(point) > 0.0f; }
    Vector3 ClosestPointOnPlane(const Vector3& point) const { return point - normal * GetDistanceToPoint(point); }
    /// Intersects the ray with the plane. enter receives the distance along the ray; false when
    /// the ray is parallel (enter 0) or the plane lies behind the origin (enter negative).
    bool Raycast(const Ray& ray, float& enter) const;
};

}  // namespace engine
