/*
 * Turns easing numbers into a family and a shape, and evaluates that pair at a progress value. The
 * two From functions decode the two numbering schemes by division and remainder. Evaluate clamps
 * the progress, settles linear, spring and the exact ends, and passes the rest to the helper for
 * the shape. Those helpers mostly build on In, and they rely on the clamp because some equations
 * break down outside [0, 1].
 */
#include "engine/tween/Easing.h"

#include <cmath>

namespace engine {
namespace {

constexpr float kPi = 3.14159274f;
constexpr float kBackOvershoot = 1.70158f;

// The "in" form of each family; out and the combined shapes are derived from it, except where
// the classic equations are written for the out form (bounce).
float BounceOut(float t) {
    // Four parabolas that meet at height 1. The factor 7.5625 is 2.75 squared, so the first
    // reaches 1 at t = 1/2.75. The second starts there with t shifted to -0.5/2.75, giving 0.25 +
    // 0.75 = 1, and dips to 0.75 in its middle.
    if (t < 1.0f / 2.75f) return 7.5625f * t * t;
    if (t < 2.0f / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

float ElasticIn(float t, float period) {
    // The equation only comes close to 0 at t = 0, where the power is still 2^-10, so both ends
    // are returned outright.
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    // A quarter period of shift puts the sine at -1 when u = 0, so the negated product arrives at
    // 1 when t reaches 1.
    const float s = period / 4.0f;
    const float u = t - 1.0f;
    return -(std::pow(2.0f, 10.0f * u) * std::sin((u - s) * (2.0f * kPi) / period));
}

// Gives the accelerating form from which Out, InOut and OutIn derive most of their curves. Results
// may leave [0, 1]: Back at t = 0.5 is 0.25 * (1.35079 - 1.70158), about -0.088.
float In(EaseFamily family, float t) {
    switch (family) {
        case EaseFamily::Linear: return t;
        case EaseFamily::Back: return t * t * ((kBackOvershoot + 1.0f) * t - kBackOvershoot);
        case EaseFamily::Bounce: return 1.0f - BounceOut(1.0f - t);
        case EaseFamily::Circular: return 1.0f - std::sqrt(1.0f - t * t);
        case EaseFamily::Cubic: return t * t * t;
        case EaseFamily::Elastic: return ElasticIn(t, 0.3f);
        // Without the test the curve would begin at 2^-10, about 0.001. Evaluate's own end check
        // does not cover this, because OutIn calls In with 0 at the midpoint.
        case EaseFamily::Exponential: return t <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * (t - 1.0f));
        case EaseFamily::Quadratic: return t * t;
        case EaseFamily::Quartic: return t * t * t * t;
        case EaseFamily::Quintic: return t * t * t * t * t;
        case EaseFamily::Sine: return 1.0f - std::cos(t * kPi * 0.5f);
        case EaseFamily::Spring: return t;  // spring has a single shape, handled by the caller
    }
    return t;
}

float Out(EaseFamily family, float t) {
    if (family == EaseFamily::Bounce) return BounceOut(t);
    // Runs the in form backwards and upside down: quadratic at t = 0.25 gives 1 - 0.75 * 0.75 =
    // 0.4375.
    return 1.0f - In(family, 1.0f - t);
}

float InOut(EaseFamily family, float t) {
    switch (family) {
        case EaseFamily::Back: {
            // The classic in-out back uses a larger overshoot.
            const float s = kBackOvershoot * 1.525f;
            float u = t * 2.0f;
            // Both halves meet at 0.5: u = 1 makes the bracket (s + 1) - s = 1 here, and u = -1
            // makes the one below -1 + 2 = 1.
            if (u < 1.0f) return 0.5f * (u * u * ((s + 1.0f) * u - s));
            u -= 2.0f;
            return 0.5f * (u * u * ((s + 1.0f) * u + s) + 2.0f);
        }
        case EaseFamily::Elastic: {
            // Period 0.45 over the whole tween (0.3 * 1.5), as in the classic equations.
            if (t <= 0.0f) return 0.0f;
            if (t >= 1.0f) return 1.0f;
            const float period = 0.45f;
            const float s = period / 4.0f;
            // Maps progress to [-1, 1] with the midpoint at 0. There the sine is -1, so both
            // branches give 0.5.
            const float u = t * 2.0f - 1.0f;
            if (u < 0.0f) return -0.5f * (std::pow(2.0f, 10.0f * u) * std::sin((u - s) * (2.0f * kPi) / period));
            return std::pow(2.0f, -10.0f * u) * std::sin((u - s) * (2.0f * kPi) / period) * 0.5f + 1.0f;
        }
        default:
            // Each half is a full curve at half size. Quadratic gives 0.5 * 0.25 = 0.125 at t =
            // 0.25 and 0.5 * 0.75 + 0.5 = 0.875 at t = 0.75.
            if (t < 0.5f) return In(family, t * 2.0f) * 0.5f;
            return Out(family, t * 2.0f - 1.0f) * 0.5f + 0.5f;
    }
}

float OutIn(EaseFamily family, float t) {
    // The halves are swapped compared with InOut, so quadratic at t = 0.25 gives 0.75 * 0.5 =
    // 0.375 and slows down towards the middle.
    if (t < 0.5f) return Out(family, t * 2.0f) * 0.5f;
    return In(family, t * 2.0f - 1.0f) * 0.5f + 0.5f;
}

// A damped overshoot that settles on the target.
float Spring(float t) {
    // Needs t no greater than 1, since a negative base with the power 2.2 gives NaN. The ends come
    // out exact by themselves: the sine is 0 at t = 0, and the damping factor is 0 at t = 1.
    return (std::sin(t * kPi * (0.2f + 2.5f * t * t * t)) * std::pow(1.0f - t, 2.2f) + t) * (1.0f + 1.2f * (1.0f - t));
}

}  // namespace

EaseCurve Easing::FromNumber(int number) {
    if (number <= 0 || number >= kCount) return {EaseFamily::Linear, EaseShape::In};
    // Has to be handled before the table, whose ten families cover only indexes 0 to 39; spring
    // would be index 40.
    if (number == kSpring) return {EaseFamily::Spring, EaseShape::In};
    static constexpr EaseFamily kFamilies[] = {
        EaseFamily::Back,        EaseFamily::Bounce,    EaseFamily::Circular, EaseFamily::Cubic,
        EaseFamily::Elastic,     EaseFamily::Exponential, EaseFamily::Quadratic, EaseFamily::Quartic,
        EaseFamily::Quintic,     EaseFamily::Sine,
    };
    const int index = number - 1;
    // The table order and the order of EaseShape are both part of the numbering. Number 23 has
    // index 22: 22 / 4 = 5 is exponential and 22 % 4 = 2 is in-out.
    return {kFamilies[index / 4], static_cast<EaseShape>(index % 4)};
}

EaseCurve Easing::FromPathEaseType(int easeType) {
    // Families of three (in, out, in-out) in the path kit's order, then linear, spring and
    // the families whose equations overshoot or bounce.
    static constexpr EaseFamily kFirst[] = {EaseFamily::Quadratic, EaseFamily::Cubic,       EaseFamily::Quartic,
                                            EaseFamily::Quintic,   EaseFamily::Sine,        EaseFamily::Exponential,
                                            EaseFamily::Circular};
    static constexpr EaseFamily kLast[] = {EaseFamily::Bounce, EaseFamily::Back, EaseFamily::Elastic};
    // Type 16 gives 16 / 3 = 5, exponential, and 16 % 3 = 1, out. The remainder stays below 3, so
    // OutIn is never chosen here.
    if (easeType >= 0 && easeType < 21) return {kFirst[easeType / 3], static_cast<EaseShape>(easeType % 3)};
    if (easeType == 21) return {EaseFamily::Linear, EaseShape::In};
    if (easeType == 22) return {EaseFamily::Spring, EaseShape::In};
    if (easeType >= 23 && easeType < 32) {
        // Counts from 23, so type 27 becomes 4: 4 / 3 = 1 is back and 4 % 3 = 1 is out.
        return {kLast[(easeType - 23) / 3], static_cast<EaseShape>((easeType - 23) % 3)};
    }
    return {EaseFamily::Linear, EaseShape::In};
}

float Easing::Evaluate(EaseCurve curve, float t) {
    // Written as a negated comparison because comparisons with NaN are false; "t <= 0" would let
    // NaN through.
    if (!(t > 0.0f)) t = 0.0f;  // also NaN
    if (t > 1.0f) t = 1.0f;
    if (curve.family == EaseFamily::Linear) return t;
    if (curve.family == EaseFamily::Spring) return Spring(t);
    // Exact ends whatever the float rounding of the equations.
    if (t == 0.0f) return 0.0f;
    if (t == 1.0f) return 1.0f;
    switch (curve.shape) {
        case EaseShape::In: return In(curve.family, t);
        case EaseShape::Out: return Out(curve.family, t);
        case EaseShape::InOut: return InOut(curve.family, t);
        case EaseShape::OutIn: return OutIn(curve.family, t);
    }
    return t;
}

}  // namespace engine
