#pragma once
// An axis-aligned box given by its centre and half-size.

#include "engine/base/Ray.h"
#include "engine/base/Vector3.h"

namespace engine {

struct Bounds {
    Vector3 center;
    Vector3 extents;

    Bounds() = default;
    /// size is the full size; extents is half of it.
    Bounds(const Vector3& center_, const Vector3& size) : center(center_), extents(size * 0.5f) {}

    Vector3 size() const { return extents * 2.0f; }
    void SetSize(const Vector3& size) { extents = size * 0.5f; }
    Vector3 min() const { return center - extents; }
    Vector3 max() const { return center + extents; }
    void SetMinMax(const Vector3& min, const Vector3& max);

    /// Grows to include the point or the other box.
    void Encapsulate(const Vector3& point);
    void Encapsulate(const Bounds& other);
    /// Grows by amount in total on every axis (half on each side).
    void Expand(float amount) { extents += Vector3{amount, amount, amount} * 0.5f; }
    /// Inside or on the surface.
    bool Contains(const Vector3& point) const;
    /// Overlapping or touching.
    bool Intersects(const Bounds& other) const;
    /// True when the ray hits the box; distance receives the entry distance (0 when inside).
    bool IntersectRay(const Ray& ray, float& distance) const;
    bool IntersectRay(const Ray& ray) const {
        float distance = 0.0f;
        return IntersectRay(ray, distance);
    }
    Vector3 ClosestPoint(const Vector3& point) const;
    float SqrDistance(const Vector3& point) const { return (ClosestPoint(point) - point).sqrMagnitude(); }
};

bool operator==(const Bounds& a, const Bounds& b);

}  // namespace engine
