/*
 * Converts rotations to and from Euler angles, axis and angle, and direction vectors, and
 * interpolates between them. A quaternion and its negative describe the same rotation, so the
 * interpolations flip one operand when the dot product is negative, and Angle takes the absolute
 * value. The clamped Slerp and Lerp only limit t and hand over to their unclamped forms;
 * RotateTowards turns a step in degrees into such a t. Results that rounding or blending could
 * pull off unit length go through Normalize.
 */
#include "engine/base/Quaternion.h"

#include <algorithm>

#include "engine/base/Mathf.h"

namespace engine {
namespace {

// The dot product of unit quaternions is the cosine of half the angle between them, so this limit
// is about 0.16 degrees. Angle reports anything closer as 0.
constexpr float kDotEqual = 1.0f - 0.000001f;

// Quaternion from an orthonormal basis given as the images of x, y and z.
Quaternion FromBasis(const Vector3& xAxis, const Vector3& yAxis, const Vector3& zAxis) {
    // Matrix elements m[row][column] with the axes as columns.
    const float m00 = xAxis.x, m01 = yAxis.x, m02 = zAxis.x;
    const float m10 = xAxis.y, m11 = yAxis.y, m12 = zAxis.y;
    const float m20 = xAxis.z, m21 = yAxis.z, m22 = zAxis.z;
    const float trace = m00 + m11 + m22;
    Quaternion q;
    // Each branch takes the root for a component that is safely large, with s four times that
    // component, so the divisions by s stay accurate. Identity has trace 3, giving s = 4 and w =
    // 1; a half turn about x has trace -1 and takes the next branch, giving x = 1.
    if (trace > 0.0f) {
        const float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        const float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        const float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        const float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return Quaternion::Normalize(q);
}

float WrapDegrees(float degrees) {
    // floor rounds downward, so negative angles wrap upward: -90 gives floor(-0.25) = -1 and thus
    // 270.
    float wrapped = degrees - std::floor(degrees / 360.0f) * 360.0f;
    // A tiny negative angle would otherwise read as 360 or just below it; this keeps the result
    // under 360 and makes it 0.
    if (wrapped >= 360.0f - 1e-4f || wrapped < 0.0f) wrapped = 0.0f;
    return wrapped;
}

}  // namespace

bool operator==(const Quaternion& a, const Quaternion& b) { return Quaternion::Dot(a, b) > kDotEqual; }

Quaternion Quaternion::Euler(float x, float y, float z) {
    const float hx = x * Mathf::Deg2Rad * 0.5f;
    const float hy = y * Mathf::Deg2Rad * 0.5f;
    const float hz = z * Mathf::Deg2Rad * 0.5f;
    const Quaternion qx{std::sin(hx), 0.0f, 0.0f, std::cos(hx)};
    const Quaternion qy{0.0f, std::sin(hy), 0.0f, std::cos(hy)};
    const Quaternion qz{0.0f, 0.0f, std::sin(hz), std::cos(hz)};
    // The rightmost factor acts first: z, then x, then y. eulerAngles takes apart this same order,
    // so the two must change together.
    return qy * qx * qz;
}

Vector3 Quaternion::eulerAngles() const {
    const Quaternion q = Normalize(*this);
    // Elements of the rotation matrix R = Ry * Rx * Rz that the decomposition needs.
    const float m00 = 1.0f - 2.0f * (q.y * q.y + q.z * q.z);
    const float m01 = 2.0f * (q.x * q.y - q.w * q.z);
    const float m02 = 2.0f * (q.x * q.z + q.w * q.y);
    const float m10 = 2.0f * (q.x * q.y + q.w * q.z);
    const float m11 = 1.0f - 2.0f * (q.x * q.x + q.z * q.z);
    const float m12 = 2.0f * (q.y * q.z - q.w * q.x);
    const float m20 = 2.0f * (q.x * q.z - q.w * q.y);
    const float m22 = 1.0f - 2.0f * (q.x * q.x + q.y * q.y);
    // Rounding can push the value slightly past 1, where asin would return NaN.
    const float sinX = Mathf::Clamp(-m12, -1.0f, 1.0f);
    float ex = std::asin(sinX);
    float ey = 0.0f;
    float ez = 0.0f;
    // m02 and m22 both carry the factor cos(x), as do m10 and m11, and atan2 cancels it. Within
    // about 0.26 degrees of vertical that factor is too small to give reliable angles.
    if (std::fabs(sinX) < 0.99999f) {
        ey = std::atan2(m02, m22);
        ez = std::atan2(m10, m11);
    } else {
        // Looking straight up or down: z and y turn about the same axis; put it all in y.
        ex = sinX > 0.0f ? Mathf::PI * 0.5f : -Mathf::PI * 0.5f;
        // Looking along x = 90, this yields y - z: Euler(90, 50, 20) reads back as about (90, 30,
        // 0), the same rotation.
        ey = std::atan2(-m20, m00);
        (void)m01;
    }
    return {WrapDegrees(ex * Mathf::Rad2Deg), WrapDegrees(ey * Mathf::Rad2Deg), WrapDegrees(ez * Mathf::Rad2Deg)};
}

Quaternion Quaternion::AngleAxis(float angle, const Vector3& axis) {
    const float length = axis.magnitude();
    if (length < 1e-6f) return identity;
    const float half = angle * Mathf::Deg2Rad * 0.5f;
    const Vector3 a = axis / length * std::sin(half);
    return {a.x, a.y, a.z, std::cos(half)};
}

void Quaternion::ToAngleAxis(float& angle, Vector3& axis) const {
    const Quaternion q = Normalize(*this);
    const float w = Mathf::Clamp(q.w, -1.0f, 1.0f);
    // The angle runs from 0 to 360, as a negative w is kept: w = -0.5 gives 240 degrees, not 120
    // about the opposite axis.
    angle = 2.0f * std::acos(w) * Mathf::Rad2Deg;
    const float s = std::sqrt(1.0f - w * w);
    // s is the sine of half the angle. Near 0 or 360 degrees the axis is undefined, so a fixed
    // unit axis avoids dividing by almost nothing.
    if (s < 1e-6f) {
        axis = Vector3::right;
    } else {
        axis = Vector3{q.x / s, q.y / s, q.z / s};
    }
}

Quaternion Quaternion::LookRotation(const Vector3& forward, const Vector3& up) {
    const float length = forward.magnitude();
    if (length < 1e-5f) return identity;
    const Vector3 zAxis = forward / length;
    // The operand order matters: up x forward gives +x and forward x right gives +y. Swapping
    // either would mirror the basis, which no quaternion can represent.
    Vector3 xAxis = Vector3::Cross(up, zAxis);
    const float xLength = xAxis.magnitude();
    if (xLength < 1e-5f) return FromToRotation(Vector3::forward, zAxis);
    xAxis /= xLength;
    // Already unit length, since both operands are perpendicular unit vectors.
    const Vector3 yAxis = Vector3::Cross(zAxis, xAxis);
    return FromBasis(xAxis, yAxis, zAxis);
}

Quaternion Quaternion::FromToRotation(const Vector3& from, const Vector3& to) {
    const Vector3 a = from.normalized();
    const Vector3 b = to.normalized();
    if (a.sqrMagnitude() == 0.0f || b.sqrMagnitude() == 0.0f) return identity;
    const float cosine = Vector3::Dot(a, b);
    if (cosine < -0.999999f) {
        // Opposite: half a turn about any axis perpendicular to from.
        Vector3 axis = Vector3::Cross(Vector3::right, a);
        // Happens when from lies along the x axis, where the first cross product vanishes.
        if (axis.sqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::up, a);
        axis.Normalize();
        return {axis.x, axis.y, axis.z, 0.0f};
    }
    const Vector3 c = Vector3::Cross(a, b);
    // The cross product has length sin(angle) and w is 1 + cos(angle), which is the wanted
    // half-angle quaternion times 2 cos(angle / 2). Normalising removes that factor without
    // trigonometry. It reaches zero for opposite directions, hence the branch above.
    return Normalize({c.x, c.y, c.z, 1.0f + cosine});
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    float cosine = Dot(a, b);
    Quaternion end = b;
    if (cosine < 0.0f) {
        cosine = -cosine;
        end = {-b.x, -b.y, -b.z, -b.w};
    }
    float wa = 1.0f - t;
    float wb = t;
    // Closer than this, sine approaches zero, so the linear weights stay in use. Farther apart,
    // quaternions 45 degrees apart (a 90 degree turn) at t = 0.5 get weights of 0.541 each.
    if (cosine < 0.9995f) {
        const float angle = std::acos(Mathf::Min(cosine, 1.0f));
        const float sine = std::sin(angle);
        wa = std::sin((1.0f - t) * angle) / sine;
        wb = std::sin(t * angle) / sine;
    }
    return Normalize({a.x * wa + end.x * wb, a.y * wa + end.y * wb, a.z * wa + end.z * wb, a.w * wa + end.w * wb});
}

Quaternion Quaternion::Lerp(const Quaternion& a, const Quaternion& b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::LerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    // Follows the same arc as SlerpUnclamped, but the turning speed varies with t.
    const float sign = Dot(a, b) < 0.0f ? -1.0f : 1.0f;
    const float wa = 1.0f - t;
    const float wb = t * sign;
    return Normalize({a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb});
}

Quaternion Quaternion::RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta) {
    const float angle = Angle(from, to);
    // Avoids dividing by zero and lands exactly on the target once Angle reads 0.
    if (angle == 0.0f) return to;
    // A step of 10 degrees out of 40 gives t = 0.25, and Min prevents overshooting. A negative
    // step gives a negative t and turns away from the target.
    return SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegreesDelta / angle));
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
    const float dot = Mathf::Min(std::fabs(Dot(a, b)), 1.0f);
    if (dot > kDotEqual) return 0.0f;
    return std::acos(dot) * 2.0f * Mathf::Rad2Deg;
}

}  // namespace engine
