/*
 * A four-float value type that converts implicitly from Vector2 and Vector3, and back to Vector3
 * by dropping w. Components that a constructor is not given stay 0, w included, so code that wants
 * a homogeneous point with w = 1 must set it. Everything is defined in this header, and only the
 * two constants are shared.
 */
#pragma once
// Four floats: homogeneous points, shader parameters, matrix columns.

#include <cmath>

#include "engine/base/Vector2.h"
#include "engine/base/Vector3.h"

namespace engine {

struct Vector4 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    constexpr Vector4() = default;
    constexpr Vector4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    constexpr Vector4(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    /// Implicit: w is zero.
    constexpr Vector4(const Vector3& v) : x(v.x), y(v.y), z(v.z) {}  // NOLINT(google-explicit-constructor)
    // Both z and w stay 0.
    constexpr Vector4(const Vector2& v) : x(v.x), y(v.y) {}          // NOLINT(google-explicit-constructor)
    /// Drops w.
    constexpr operator Vector3() const { return {x, y, z}; }  // NOLINT(google-explicit-constructor)

    static const Vector4 zero, one;

    // Indices 1 to 3 select y, z and w; any other index reads x.
    float operator[](int i) const { return i == 1 ? y : (i == 2 ? z : (i == 3 ? w : x)); }
    float& operator[](int i) { return i == 1 ? y : (i == 2 ? z : (i == 3 ? w : x)); }

    // w counts like the other components: (1, 2, 2, 4) gives 25, so its magnitude is 5.
    float sqrMagnitude() const { return x * x + y * y + z * z + w * w; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    /// Unit vector; zero when the length is 1e-5 or less.
    Vector4 normalized() const {
        // The root is taken once and reused. All four components are divided by the length, which
        // is not the same as a homogeneous divide by w.
        const float length = magnitude();
        return length > 1e-5f ? Vector4{x / length, y / length, z / length, w / length} : Vector4{};
    }
    static float Dot(const Vector4& a, const Vector4& b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    /// t clamped to [0, 1].
    static Vector4 Lerp(const Vector4& a, const Vector4& b, float t) {
        // A NaN t fails both comparisons, passes through unclamped and makes the result NaN.
        t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
    }
    static Vector4 Scale(const Vector4& a, const Vector4& b) { return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w}; }
};

constexpr Vector4 operator+(const Vector4& a, const Vector4& b) { return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w}; }
constexpr Vector4 operator-(const Vector4& a, const Vector4& b) { return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w}; }
constexpr Vector4 operator-(const Vector4& a) { return {-a.x, -a.y, -a.z, -a.w}; }
constexpr Vector4 operator*(const Vector4& a, float s) { return {a.x * s, a.y * s, a.z * s, a.w * s}; }
constexpr Vector4 operator*(float s, const Vector4& a) { return a * s; }
constexpr Vector4 operator/(const Vector4& a, float s) { return {a.x / s, a.y / s, a.z / s, a.w / s}; }
/// Approximate: squared distance below 1e-10.
inline bool operator==(const Vector4& a, const Vector4& b) { return (a - b).sqrMagnitude() < 9.99999944e-11f; }
inline bool operator!=(const Vector4& a, const Vector4& b) { return !(a == b); }

inline constexpr Vector4 Vector4::zero{0.0f, 0.0f, 0.0f, 0.0f};
// Its w is 1, whereas a Vector4 converted from Vector3::one has w = 0.
inline constexpr Vector4 Vector4::one{1.0f, 1.0f, 1.0f, 1.0f};

}  // namespace engine
