#pragma once
// The size of a box, sphere or capsule collider in its own space, and what the object's scale
// makes of it: Bullet shapes, volumes and nearest points. A negative scale mirrors the centre;
// the shapes are symmetric, so their extents use the scale's magnitude.

#include <memory>

#include "engine/base/Vector3.h"

class btConvexInternalShape;

namespace engine {

struct ColliderGeometry {
    enum class Kind { Box, Sphere, Capsule };
    Kind kind = Kind::Box;
    Vector3 center;
    Vector3 size{1.0f, 1.0f, 1.0f};  ///< box only
    float radius = 0.5f;             ///< sphere and capsule
    float height = 2.0f;             ///< capsule, end to end
    int direction = 1;               ///< capsule axis: 0 x, 1 y, 2 z

    /// Half extents of the scaled shape's box in collider axes.
    Vector3 HalfExtents(const Vector3& scale) const;
    /// The centre offset in the collider's space after scaling (mirrored by a negative scale).
    Vector3 ScaledCenter(const Vector3& scale) const { return Vector3::Scale(center, scale); }
    float ScaledRadius(const Vector3& scale) const;
    float Volume(const Vector3& scale) const;
    /// A new Bullet shape centred on the origin.
    std::unique_ptr<btConvexInternalShape> BuildShape(const Vector3& scale) const;
    /// Nearest point of the scaled shape (centred on the origin, collider axes) to p.
    Vector3 ClosestPoint(const Vector3& scale, const Vector3& p) const;
};

}  // namespace engine
