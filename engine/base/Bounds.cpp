/*
 * Box arithmetic on a centre and half-size. Growing and testing work on the min and max corners,
 * and SetMinMax turns corners back into the stored form.
 */
#include "engine/base/Bounds.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

void Bounds::SetMinMax(const Vector3& min, const Vector3& max) {
    // Corners at 0 and 4 give extents 2 and centre 2 on that axis.
    extents = (max - min) * 0.5f;
    center = min + extents;
}

void Bounds::Encapsulate(const Vector3& point) { SetMinMax(Vector3::Min(min(), point), Vector3::Max(max(), point)); }

void Bounds::Encapsulate(const Bounds& other) {
    // Two opposite corners are enough, because both boxes are aligned to the axes.
    Encapsulate(other.center - other.extents);
    Encapsulate(other.center + other.extents);
}

bool Bounds::Contains(const Vector3& point) const {
    const Vector3 lo = min();
    const Vector3 hi = max();
    return point.x >= lo.x && point.x <= hi.x && point.y >= lo.y && point.y <= hi.y && point.z >= lo.z &&
           point.z <= hi.z;
}

bool Bounds::Intersects(const Bounds& other) const {
    const Vector3 lo = min(), hi = max(), otherLo = other.min(), otherHi = other.max();
    return lo.x <= otherHi.x && hi.x >= otherLo.x && lo.y <= otherHi.y && hi.y >= otherLo.y && lo.z <= otherHi.z &&
           hi.z >= otherLo.z;
}

bool Bounds::IntersectRay(const Ray& ray, float& distance) const {
    // Slab test.
    float tMin = 0.0f;
    float tMax = std::numeric_limits<float>::infinity();
    const Vector3 lo = min(), hi = max();
    for (int axis = 0; axis < 3; ++axis) {
        const float origin = ray.origin[axis];
        const float direction = ray.direction[axis];
        // A ray parallel to this slab never crosses its faces, so it either lies between them or
        // misses; dividing by zero could give NaN.
        if (std::fabs(direction) < 1e-12f) {
            if (origin < lo[axis] || origin > hi[axis]) return false;
            continue;
        }
        float t1 = (lo[axis] - origin) / direction;
        float t2 = (hi[axis] - origin) / direction;
        // A ray going in the negative direction meets the hi face first.
        if (t1 > t2) std::swap(t1, t2);
        tMin = std::max(tMin, t1);
        tMax = std::min(tMax, t2);
        // The ray leaves one slab before it enters another, so it misses; distance is left
        // untouched.
        if (tMin > tMax) return false;
    }
    // For a box from 0 to 2 and a ray from (-1, 1, 1) along +x, the x axis gives 1 and 3, so
    // distance is 1. It counts lengths of ray.direction.
    distance = tMin;
    return true;
}

// Clamps each coordinate to the box, so a point inside comes back unchanged and SqrDistance is
// then 0.
Vector3 Bounds::ClosestPoint(const Vector3& point) const { return Vector3::Max(min(), Vector3::Min(max(), point)); }

bool operator==(const Bounds& a, const Bounds& b) { return a.center == b.center && a.extents == b.extents; }

}  // namespace engine
