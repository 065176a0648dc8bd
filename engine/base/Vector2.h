/*
 * A small value type for planar maths: it holds two floats and nothing else, and is passed around
 * by value or const reference. Short operations are defined inline here, while the longer ones are
 * only declared. This header and Vector3.h include each other, so each forward-declares the
 * other's struct, completes its own type and only then includes the other; the converting
 * constructors come last, when both types are complete. Comparison with == is approximate, and
 * ExactlyEqual is there for strict checks.
 */
#pragma once
// A point or direction in the plane (screen and world xy).

#include <cmath>

namespace engine {

struct Vector3;

struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
    /// Implicit as in the game's code: drops z.
    Vector2(const Vector3& v);  // NOLINT(google-explicit-constructor)

    // Only declared here, because a constexpr member of the struct's own type cannot be
    // initialised while that type is still incomplete. The constexpr definitions follow the
    // struct.
    static const Vector2 zero, one, up, down, left, right;

    // Only index 1 selects y; any other index, such as 2 or -1, reads x instead of failing.
    float operator[](int i) const { return i == 1 ? y : x; }
    float& operator[](int i) { return i == 1 ? y : x; }
    void Set(float x_, float y_) { x = x_; y = y_; }

    float magnitude() const { return std::sqrt(x * x + y * y); }
    // Spares the square root, which is enough to compare lengths as long as the limit is squared
    // too: (3, 4) gives 25 where magnitude() gives 5.
    float sqrMagnitude() const { return x * x + y * y; }
    /// Unit vector in the same direction; zero when the length is 1e-5 or less.
    Vector2 normalized() const;
    void Normalize() { *this = normalized(); }

    static float Dot(const Vector2& a, const Vector2& b) { return a.x * b.x + a.y * b.y; }
    static float Distance(const Vector2& a, const Vector2& b);
    /// Unsigned angle in degrees, 0..180.
    static float Angle(const Vector2& from, const Vector2& to);
    /// Counter-clockwise positive, in degrees, -180..180.
    static float SignedAngle(const Vector2& from, const Vector2& to);
    /// t clamped to [0, 1].
    static Vector2 Lerp(const Vector2& a, const Vector2& b, float t);
    static Vector2 LerpUnclamped(const Vector2& a, const Vector2& b, float t);
    static Vector2 MoveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta);
    static Vector2 Scale(const Vector2& a, const Vector2& b) { return {a.x * b.x, a.y * b.y}; }
    static Vector2 Min(const Vector2& a, const Vector2& b);
    static Vector2 Max(const Vector2& a, const Vector2& b);
    static Vector2 ClampMagnitude(const Vector2& v, float maxLength);
    // A quarter turn counter-clockwise that keeps the length: (2, 1) becomes (-1, 2).
    static Vector2 Perpendicular(const Vector2& v) { return {-v.y, v.x}; }
    static Vector2 Reflect(const Vector2& direction, const Vector2& normal);

    Vector2& operator+=(const Vector2& o) { x += o.x; y += o.y; return *this; }
    Vector2& operator-=(const Vector2& o) { x -= o.x; y -= o.y; return *this; }
    Vector2& operator*=(float s) { x *= s; y *= s; return *this; }
    Vector2& operator/=(float s) { x /= s; y /= s; return *this; }
};

constexpr Vector2 operator+(const Vector2& a, const Vector2& b) { return {a.x + b.x, a.y + b.y}; }
constexpr Vector2 operator-(const Vector2& a, const Vector2& b) { return {a.x - b.x, a.y - b.y}; }
constexpr Vector2 operator-(const Vector2& a) { return {-a.x, -a.y}; }
constexpr Vector2 operator*(const Vector2& a, float s) { return {a.x * s, a.y * s}; }
constexpr Vector2 operator*(float s, const Vector2& a) { return {a.x * s, a.y * s}; }
/// Component-wise product.
constexpr Vector2 operator*(const Vector2& a, const Vector2& b) { return {a.x * b.x, a.y * b.y}; }
constexpr Vector2 operator/(const Vector2& a, float s) { return {a.x / s, a.y / s}; }
// Component-wise quotient: (6, 8) / (2, 4) gives (3, 2).
constexpr Vector2 operator/(const Vector2& a, const Vector2& b) { return {a.x / b.x, a.y / b.y}; }
/// Approximate: equal when the squared distance is below 1e-10.
bool operator==(const Vector2& a, const Vector2& b);
inline bool operator!=(const Vector2& a, const Vector2& b) { return !(a == b); }
// Uses float ==, so 0 equals -0, and a NaN component makes the result false.
constexpr bool ExactlyEqual(const Vector2& a, const Vector2& b) { return a.x == b.x && a.y == b.y; }

// inline lets every source file that includes this header share one definition.
inline constexpr Vector2 Vector2::zero{0.0f, 0.0f};
inline constexpr Vector2 Vector2::one{1.0f, 1.0f};
inline constexpr Vector2 Vector2::up{0.0f, 1.0f};
inline constexpr Vector2 Vector2::down{0.0f, -1.0f};
inline constexpr Vector2 Vector2::left{-1.0f, 0.0f};
inline constexpr Vector2 Vector2::right{1.0f, 0.0f};

}  // namespace engine

#include "engine/base/Vector3.h"

namespace engine {
inline Vector2::Vector2(const Vector3& v) : x(v.x), y(v.y) {}
}  // namespace engine
