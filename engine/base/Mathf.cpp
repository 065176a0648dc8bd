/*
 * Scalar helpers for rounding, clamping, interpolation, angles in degrees and powers of two. The
 * angle functions reduce a difference with Repeat to the shorter way round, then use the plain
 * versions. The damping functions keep their state in the caller's velocity variable, and the
 * overloads without a time step take it from one replaceable source shared by the whole program.
 */
#include "engine/base/Mathf.h"

#include <utility>

namespace engine {
namespace {

std::function<float()>& DeltaTimeSource() {
    static std::function<float()> source;
    return source;
}

}  // namespace

// Halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2. Infinities and NaN
// come back unchanged.
float Mathf::Round(float f) {
    if (!std::isfinite(f)) return f;
    const float floor = std::floor(f);
    const float diff = f - floor;
    if (diff < 0.5f) return floor;
    if (diff > 0.5f) return floor + 1.0f;
    // Exactly half: pick the even neighbour.
    return std::fmod(floor, 2.0f) == 0.0f ? floor : floor + 1.0f;
}

// NaN fails both comparisons and is returned as it is.
float Mathf::Clamp(float value, float min, float max) {
    if (value < min) return min;
    if (value > max) return max;
    return value;
}

int Mathf::Clamp(int value, int min, int max) {
    if (value < min) return min;
    if (value > max) return max;
    return value;
}

float Mathf::Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

// The result is not wrapped: from 350 to 10 at t 0.5, delta is 20 and the result 360.
float Mathf::LerpAngle(float a, float b, float t) {
    float delta = Repeat(b - a, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    return a + delta * Clamp01(t);
}

float Mathf::InverseLerp(float a, float b, float value) {
    // Equal ends would otherwise divide by zero.
    if (a == b) return 0.0f;
    return Clamp01((value - a) / (b - a));
}

float Mathf::MoveTowards(float current, float target, float maxDelta) {
    if (Abs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}

float Mathf::MoveTowardsAngle(float current, float target, float maxDelta) {
    const float delta = DeltaAngle(current, target);
    if (-maxDelta < delta && delta < maxDelta) return target;
    // Heads for current + delta rather than target, so 350 towards 10 climbs through 360 instead
    // of falling back through 180.
    return MoveTowards(current, current + delta, maxDelta);
}

float Mathf::SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
}

float Mathf::SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed) {
    return SmoothDamp(current, target, currentVelocity, smoothTime, maxSpeed, DefaultDeltaTime());
}

// The caller keeps currentVelocity between calls, one variable per smoothed value.
float Mathf::SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                        float deltaTime) {
    // Critically damped spring, solved with a cheap polynomial approximation of exp.
    smoothTime = Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float originalTarget = target;
    // Limits how far away the target may seem: maxSpeed 10 and smoothTime 0.5 give 5 units.
    const float maxChange = maxSpeed * smoothTime;
    const float change = Clamp(current - target, -maxChange, maxChange);
    target = current - change;
    const float temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // Never overshoot the target.
    if ((originalTarget - current > 0.0f) == (output > originalTarget)) {
        output = originalTarget;
        currentVelocity = deltaTime > 0.0f ? (output - originalTarget) / deltaTime : 0.0f;
    }
    return output;
}

float Mathf::SmoothDampAngle(float current, float target, float& currentVelocity, float smoothTime,
                             float maxSpeed) {
    return SmoothDampAngle(current, target, currentVelocity, smoothTime, maxSpeed, DefaultDeltaTime());
}

float Mathf::SmoothDampAngle(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                             float deltaTime) {
    // Moves the target to the equivalent angle within half a turn of current, so the spring takes
    // the short way.
    target = current + DeltaAngle(current, target);
    return SmoothDamp(current, target, currentVelocity, smoothTime, maxSpeed, deltaTime);
}

float Mathf::Repeat(float t, float length) {
    if (length == 0.0f) return 0.0f;
    // Floor makes negative input wrap upwards: -90 with length 360 gives 270. The clamp catches
    // rounding at the ends, so the result can equal length.
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

// With length 3, t 4 gives 3 - |4 - 3| = 2, on the way back down.
float Mathf::PingPong(float t, float length) {
    t = Repeat(t, length * 2.0f);
    return length - Abs(t - length);
}

// The result lies above -180 and up to 180: from 350 to 10 it is 20.
float Mathf::DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}

bool Mathf::Approximately(float a, float b) {
    // The tolerance grows with the larger magnitude; the Epsilon term keeps it above zero near 0.
    return Abs(b - a) < Max(0.000001f * Max(Abs(a), Abs(b)), Epsilon * 8.0f);
}

int Mathf::NextPowerOfTwo(int value) {
    if (value <= 1) return 1;
    // Subtracting 1 first keeps exact powers: 8 becomes 7, the shifts fill the bits below the top
    // one, and adding 1 restores 8.
    unsigned v = static_cast<unsigned>(value) - 1u;
    v |= v >> 1u;
    v |= v >> 2u;
    v |= v >> 4u;
    v |= v >> 8u;
    v |= v >> 16u;
    return static_cast<int>(v + 1u);
}

int Mathf::ClosestPowerOfTwo(int value) {
    const int next = NextPowerOfTwo(value);
    const int previous = next >> 1;
    if (previous == 0) return next;
    // A tie goes up: 6 lies 2 from both 4 and 8 and gives 8.
    return (value - previous) < (next - value) ? previous : next;
}

void Mathf::SetDefaultDeltaTime(std::function<float()> source) { DeltaTimeSource() = std::move(source); }

float Mathf::DefaultDeltaTime() {
    const auto& source = DeltaTimeSource();
    // With no source set, or an empty function, a step of 1/60 second is used.
    return source ? source() : 1.0f / 60.0f;
}

}  // namespace engine
