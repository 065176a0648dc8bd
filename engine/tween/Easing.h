#pragma once
// Easing curves by the interface kit's easing numbers (0..41) and by the path tweens' own ease
// types. Each curve maps progress t in [0, 1] to eased progress, 0 at t = 0 and 1 at t = 1
// (back, elastic and spring overshoot in between).
//
// Easing numbers: 0 linear; then families of four (in, out, in-out, out-in): back 1-4,
// bounce 5-8, circular 9-12, cubic 13-16, elastic 17-20, exponential 21-24, quadratic 25-28,
// quartic 29-32, quintic 33-36, sine 37-40; 41 spring.

namespace engine {

enum class EaseFamily : unsigned char {
    Linear, Back, Bounce, Circular, Cubic, Elastic, Exponential, Quadratic, Quartic, Quintic, Sine, Spring,
};

enum class EaseShape : unsigned char { In, Out, InOut, OutIn };

struct EaseCurve {
    EaseFamily family = EaseFamily::Linear;
    EaseShape shape = EaseShape::In;
};

class Easing {
public:
    static constexpr int kLinear = 0;
    static constexpr int kSpring = 41;
    static constexpr int kCount = 42;

    /// The curve of an interface-kit easing number; numbers outside 0..41 (the callers' -1
    /// "default" included) give linear.
    static EaseCurve FromNumber(int number);
    /// The curve of a path tween ease type (21 linear, 16 exponential out; see docs).
    static EaseCurve FromPathEaseType(int easeType);
    /// Default ease type of path tweens: exponential out.
    static constexpr int kPathDefaultEaseType = 16;
    static constexpr int kPathLinearEaseType = 21;

    /// Eased progress of t; t outside [0, 1] is clamped.
    static float Evaluate(EaseCurve curve, float t);
    static float Evaluate(int number, float t) { return Evaluate(FromNumber(number), t); }
    /// from + (to - from) * eased(t).
    static float Interpolate(EaseCurve curve, float from, float to, float t) {
        return from + (to - from) * Evaluate(curve, t);
    }
};

}  // namespace engine
