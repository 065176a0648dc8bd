/*
 * Implements the longer Vector3 operations: angles, interpolation, limited movement, damping,
 * projection and tolerant equality. The clamped interpolations limit t and hand over to their
 * unclamped forms, RotateTowards turns through SlerpUnclamped, and ProjectOnPlane subtracts what
 * Project returns. Operations that need a direction test for a near-zero length before they
 * divide. Nothing is remembered between calls; the velocity that SmoothDamp needs belongs to the
 * caller.
 */
#include "engine/base/Vector3.h"

#include <algorithm>

#include "engine/base/Mathf.h"

namespace engine {
namespace {

// At exactly this length normalized() already returns zero, while the checks in SlerpUnclamped and
// RotateTowards still accept the vector.
constexpr float kVector3NormalizeEpsilon = 1e-5f;
// Squared distance below which two vectors compare equal (a distance of about 1e-5).
constexpr float kVector3EqualSqrDistance = 9.99999944e-11f;

}  // namespace

Vector3 Vector3::normalized() const {
    const float length = magnitude();
    if (length > kVector3NormalizeEpsilon) return *this / length;
    return zero;
}

float Vector3::Distance(const Vector3& a, const Vector3& b) { return (a - b).magnitude(); }

float Vector3::Angle(const Vector3& from, const Vector3& to) {
    // One root serves both lengths, since sqrt(|a|² * |b|²) equals |a| * |b|.
    const float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denominator < 1e-15f) return 0.0f;
    // Rounding can push the quotient slightly past 1 or -1, where acos would return NaN.
    const float cosine = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(cosine) * Mathf::Rad2Deg;
}

// The cross product stands perpendicular to both inputs, and the side of axis it falls on gives
// the sign. From right to forward about up it is (0, -1, 0), the dot is -1 and the result is -90.
// A dot of 0, as for parallel inputs, keeps the angle positive.
float Vector3::SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
    const float angle = Angle(from, to);
    const Vector3 c = Cross(from, to);
    return Dot(axis, c) < 0.0f ? -angle : angle;
}

Vector3 Vector3::Lerp(const Vector3& a, const Vector3& b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

Vector3 Vector3::LerpUnclamped(const Vector3& a, const Vector3& b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
}

Vector3 Vector3::Slerp(const Vector3& a, const Vector3& b, float t) { return SlerpUnclamped(a, b, Mathf::Clamp01(t)); }

Vector3 Vector3::SlerpUnclamped(const Vector3& a, const Vector3& b, float t) {
    const float lengthA = a.magnitude();
    const float lengthB = b.magnitude();
    // A near-zero vector has no direction to turn from or to, so blend in a straight line.
    if (lengthA < kVector3NormalizeEpsilon || lengthB < kVector3NormalizeEpsilon) return LerpUnclamped(a, b, t);
    const Vector3 dirA = a / lengthA;
    const Vector3 dirB = b / lengthB;
    // Length is blended apart from direction: 2 and 4 at t = 0.5 give 3.
    const float length = lengthA + (lengthB - lengthA) * t;
    const float cosine = Mathf::Clamp(Dot(dirA, dirB), -1.0f, 1.0f);
    const float angle = std::acos(cosine);
    // Nearly parallel directions have a cross product too short to yield an axis, so blend them
    // and restore unit length.
    if (angle < 1e-6f) return LerpUnclamped(dirA, dirB, t).normalized() * length;
    Vector3 axis = Cross(dirA, dirB);
    // Near-parallel inputs have already returned, so a short cross product here means an angle
    // near 180 degrees. The fallback uses right unless dirA lies mostly along x, where that
    // product would itself be short.
    if (axis.sqrMagnitude() < 1e-12f) {
        // Opposite directions: any perpendicular axis will do; pick one stable for the input.
        axis = Cross(dirA, std::fabs(dirA.x) < 0.9f ? right : up);
    }
    // The cross product of unit vectors has length sin(angle), 0.5 at 30 degrees; the rotation
    // below needs a unit axis to preserve length.
    axis.Normalize();
    // Rodrigues' rotation of dirA about axis by angle * t (dirA is perpendicular to axis).
    const float turn = angle * t;
    // From right to up at t = 0.5 the axis is (0, 0, 1) and turn is 45 degrees, giving about
    // (0.707, 0.707, 0).
    const Vector3 rotated = dirA * std::cos(turn) + Cross(axis, dirA) * std::sin(turn);
    return rotated * length;
}

Vector3 Vector3::MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta) {
    const Vector3 delta = target - current;
    const float sqrDistance = delta.sqrMagnitude();
    // The zero test keeps the division below valid even for a negative maxDistanceDelta, which
    // moves away from target and so must not snap to it.
    if (sqrDistance == 0.0f || (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta)) {
        return target;
    }
    return current + delta / std::sqrt(sqrDistance) * maxDistanceDelta;
}

Vector3 Vector3::RotateTowards(const Vector3& current, const Vector3& target, float maxRadiansDelta,
                               float maxMagnitudeDelta) {
    const float lengthCurrent = current.magnitude();
    const float lengthTarget = target.magnitude();
    if (lengthCurrent < kVector3NormalizeEpsilon || lengthTarget < kVector3NormalizeEpsilon) {
        return MoveTowards(current, target, maxMagnitudeDelta);
    }
    const float angle = std::acos(Mathf::Clamp(Dot(current / lengthCurrent, target / lengthTarget), -1.0f, 1.0f));
    // The share of the full angle allowed: a limit of 0.5 against an angle of 2 gives t = 0.25.
    // Only the upper end is capped, so a negative limit turns away from target.
    const float t = angle > 1e-6f ? Mathf::Min(1.0f, maxRadiansDelta / angle) : 1.0f;
    // Unit inputs keep the turn independent of length, which is moved separately below.
    const Vector3 direction = SlerpUnclamped(current / lengthCurrent, target / lengthTarget, t).normalized();
    const float length = Mathf::MoveTowards(lengthCurrent, lengthTarget, maxMagnitudeDelta);
    return direction * length;
}

Vector3 Vector3::SmoothDamp(const Vector3& current, const Vector3& target, Vector3& currentVelocity, float smoothTime,
                            float maxSpeed, float deltaTime) {
    // Per axis, with the speed cap applied to the whole vector first.
    Vector3 limitedTarget = target;
    const Vector3 change = current - target;
    // The farthest the target may lie from current: maxSpeed 10 and smoothTime 0.5 give 5. The
    // lower bound keeps this above zero when smoothTime is 0.
    const float maxChange = maxSpeed * Mathf::Max(0.0001f, smoothTime);
    if (change.sqrMagnitude() > maxChange * maxChange) limitedTarget = current - change.normalized() * maxChange;
    Vector3 result;
    for (int i = 0; i < 3; ++i) {
        // The cap is passed as infinity because limiting each axis separately would bend the
        // direction of travel.
        result[i] = Mathf::SmoothDamp(current[i], limitedTarget[i], currentVelocity[i], smoothTime, Mathf::Infinity,
                                      deltaTime);
    }
    return result;
}

Vector3 Vector3::SmoothDamp(const Vector3& current, const Vector3& target, Vector3& currentVelocity,
                            float smoothTime) {
    return SmoothDamp(current, target, currentVelocity, smoothTime, Mathf::Infinity, Mathf::DefaultDeltaTime());
}

Vector3 Vector3::Min(const Vector3& a, const Vector3& b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)};
}

Vector3 Vector3::Max(const Vector3& a, const Vector3& b) {
    return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)};
}

Vector3 Vector3::ClampMagnitude(const Vector3& v, float maxLength) {
    if (v.sqrMagnitude() > maxLength * maxLength) return v.normalized() * maxLength;
    return v;
}

Vector3 Vector3::Project(const Vector3& v, const Vector3& onNormal) {
    const float sqrLength = onNormal.sqrMagnitude();
    if (sqrLength < Mathf::Epsilon) return zero;
    // Dividing by the squared length means onNormal need not be a unit vector: (3, 4, 0) onto (2,
    // 0, 0) scales by 6 / 4 and gives (3, 0, 0).
    return onNormal * (Dot(v, onNormal) / sqrLength);
}

// With a near-zero planeNormal, Project returns zero and v comes back unchanged.
Vector3 Vector3::ProjectOnPlane(const Vector3& v, const Vector3& planeNormal) { return v - Project(v, planeNormal); }

Vector3 Vector3::Reflect(const Vector3& direction, const Vector3& normal) {
    // Expects a unit normal, as none is computed here: (1, -1, 0) off (0, 1, 0) gives (1, 1, 0).
    return direction - normal * (2.0f * Dot(normal, direction));
}

// The tolerance is absolute and not transitive: a == b and b == c do not imply a == c.
bool operator==(const Vector3& a, const Vector3& b) { return (a - b).sqrMagnitude() < kVector3EqualSqrDistance; }

}  // namespace engine
