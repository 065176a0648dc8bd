/*
 * Implements the 2D vector operations that need a square root, clamping or a tolerance. Lengths
 * are compared in squared form where possible, and near-zero inputs are handled before a division.
 * Angles are in degrees.
 */
#include "engine/base/Vector2.h"

#include <algorithm>

#include "engine/base/Mathf.h"

namespace engine {
namespace {

constexpr float kNormalizeEpsilon = 1e-5f;
constexpr float kEqualSqrDistance = 9.99999944e-11f;

}  // namespace

Vector2 Vector2::normalized() const {
    const float length = magnitude();
    // Vectors this short give zero instead of a direction dominated by rounding error.
    if (length > kNormalizeEpsilon) return *this / length;
    return zero;
}

float Vector2::Distance(const Vector2& a, const Vector2& b) { return (a - b).magnitude(); }

float Vector2::Angle(const Vector2& from, const Vector2& to) {
    const float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denominator < 1e-15f) return 0.0f;
    // Rounding can push the cosine slightly past 1, for which acos would return NaN.
    return std::acos(Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f)) * Mathf::Rad2Deg;
}

float Vector2::SignedAngle(const Vector2& from, const Vector2& to) {
    const float angle = Angle(from, to);
    // The sign comes from the 2D cross product: from (1, 0) to (0, 1) is +90, and the reverse is
    // -90.
    return (from.x * to.y - from.y * to.x) < 0.0f ? -angle : angle;
}

Vector2 Vector2::Lerp(const Vector2& a, const Vector2& b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

Vector2 Vector2::LerpUnclamped(const Vector2& a, const Vector2& b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

Vector2 Vector2::MoveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta) {
    const Vector2 delta = target - current;
    const float sqrDistance = delta.sqrMagnitude();
    // Returning target exactly avoids overshoot and a division by zero. A negative step skips the
    // distance test and moves away from target.
    if (sqrDistance == 0.0f || (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta)) {
        return target;
    }
    return current + delta / std::sqrt(sqrDistance) * maxDistanceDelta;
}

Vector2 Vector2::Min(const Vector2& a, const Vector2& b) { return {std::min(a.x, b.x), std::min(a.y, b.y)}; }
Vector2 Vector2::Max(const Vector2& a, const Vector2& b) { return {std::max(a.x, b.x), std::max(a.y, b.y)}; }

Vector2 Vector2::ClampMagnitude(const Vector2& v, float maxLength) {
    if (v.sqrMagnitude() > maxLength * maxLength) return v.normalized() * maxLength;
    return v;
}

Vector2 Vector2::Reflect(const Vector2& direction, const Vector2& normal) {
    // Expects a unit normal: (1, -1) against (0, 1) has dot product -1 and gives (1, 1).
    return direction - normal * (2.0f * Dot(normal, direction));
}

// Equal means closer than about 1e-5, so equality is not transitive.
bool operator==(const Vector2& a, const Vector2& b) { return (a - b).sqrMagnitude() < kEqualSqrDistance; }

}  // namespace engine
