/*
 * Turns a shape's fields and its object's scale into measured sizes, and from those into volumes,
 * Bullet shapes and nearest points. ScaledRadius and HalfExtents do the measuring, and the other
 * methods build on them so that all agree about the same shape. Everything is worked out about the
 * origin; the centre offset is not applied here.
 */
#include "engine/physics/ColliderGeometry.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/physics/BulletMath.h"

namespace engine {

namespace {
// A collider scaled to nothing still needs a valid Bullet shape.
constexpr float kMinExtent = 1e-4f;
// Bullet's default margin is large next to objects a few centimetres across.
constexpr float kMaxMargin = 0.004f;

Vector3 Abs(const Vector3& v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }
// The result indexes vectors, so it must stay in 0..2: a direction of 7 becomes z.
int Axis(int direction) { return std::clamp(direction, 0, 2); }
float RadialScale(const Vector3& s, int axis) {
    const Vector3 a = Abs(s);
    if (axis == 0) return std::max(a.y, a.z);
    if (axis == 2) return std::max(a.x, a.y);
    return std::max(a.x, a.z);
}
}  // namespace

// A sphere stays round by taking the largest scale, a capsule by ignoring the one along its axis:
// radius 0.5 at scale (1, 4, 2) gives a sphere 2 and a y capsule 1.
float ColliderGeometry::ScaledRadius(const Vector3& scale) const {
    const Vector3 a = Abs(scale);
    if (kind == Kind::Capsule) return std::max(std::fabs(radius) * RadialScale(scale, Axis(direction)), kMinExtent);
    return std::max(std::fabs(radius) * std::max({a.x, a.y, a.z}), kMinExtent);
}

Vector3 ColliderGeometry::HalfExtents(const Vector3& scale) const {
    if (kind == Kind::Box) {
        const Vector3 h = Vector3::Scale(Abs(size), Abs(scale)) * 0.5f;
        return {std::max(h.x, kMinExtent), std::max(h.y, kMinExtent), std::max(h.z, kMinExtent)};
    }
    const float r = ScaledRadius(scale);
    if (kind == Kind::Sphere) return {r, r, r};
    const int axis = Axis(direction);
    Vector3 h{r, r, r};
    // A capsule shorter than its two caps becomes a sphere: height 2 with radius 1.5 gives 1.5,
    // not 1.
    h[axis] = std::max(std::fabs(height) * std::fabs(scale[axis]) * 0.5f, r);
    return h;
}

float ColliderGeometry::Volume(const Vector3& scale) const {
    const Vector3 h = HalfExtents(scale);
    constexpr float pi = std::numbers::pi_v<float>;
    if (kind == Kind::Box) return 8.0f * h.x * h.y * h.z;
    const float r = ScaledRadius(scale);
    if (kind == Kind::Sphere) return 4.0f / 3.0f * pi * r * r * r;
    // Distance between the cap centres. Radius 0.5 and height 2 leave a cylinder of 1, so the
    // volume is about 0.785 + 0.524 = 1.309.
    const float cylinder = 2.0f * (h[Axis(direction)] - r);
    return pi * r * r * cylinder + 4.0f / 3.0f * pi * r * r * r;
}

std::unique_ptr<btConvexInternalShape> ColliderGeometry::BuildShape(const Vector3& scale) const {
    const Vector3 h = HalfExtents(scale);
    if (kind == Kind::Box) {
        auto box = std::make_unique<btBoxShape>(ToBt(h));
        // A thin box gets a smaller margin: a least half extent of 0.008 gives 0.002, and from
        // 0.016 up the cap of 0.004 holds.
        box->setMargin(std::min(kMaxMargin, 0.25f * std::min({h.x, h.y, h.z})));
        return box;
    }
    const float r = ScaledRadius(scale);
    if (kind == Kind::Sphere) return std::make_unique<btSphereShape>(r);
    const int axis = Axis(direction);
    // Bullet takes the height between cap centres, not end to end.
    const float cylinder = std::max(2.0f * (h[axis] - r), 0.0f);
    if (axis == 0) return std::make_unique<btCapsuleShapeX>(r, cylinder);
    if (axis == 2) return std::make_unique<btCapsuleShapeZ>(r, cylinder);
    return std::make_unique<btCapsuleShape>(r, cylinder);
}

Vector3 ColliderGeometry::ClosestPoint(const Vector3& scale, const Vector3& p) const {
    const Vector3 h = HalfExtents(scale);
    if (kind == Kind::Box) {
        return {std::clamp(p.x, -h.x, h.x), std::clamp(p.y, -h.y, h.y), std::clamp(p.z, -h.z, h.z)};
    }
    const float r = ScaledRadius(scale);
    Vector3 core;  // nearest point on the inner segment (a point for a sphere)
    if (kind == Kind::Capsule) {
        const int axis = Axis(direction);
        const float half = h[axis] - r;
        core[axis] = std::clamp(p[axis], -half, half);
    }
    const Vector3 offset = p - core;
    // Returning here also keeps a zero offset, which has no direction, away from the normalizing
    // below.
    if (offset.magnitude() <= r) return p;
    return core + offset.normalized() * r;
}

}  // namespace engine
