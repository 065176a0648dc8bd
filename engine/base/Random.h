#pragma once
// The one seedable random source. Every draw in the game goes through it so that a run with a
// seed is repeatable draw for draw. Main thread only.
//
// Generator: xorshift128 (Marsaglia, 2003) over four 32-bit words. InitState(seed) fills the
// words with seed, then three steps of s = s * 1812433253 + 1. A draw of `value` takes the low
// 23 bits of one output and divides by 2^23 - 1, so both 0 and 1 are reachable.

#include <array>
#include <cstdint>

#include "engine/base/Quaternion.h"
#include "engine/base/Vector2.h"
#include "engine/base/Vector3.h"

namespace engine {

class Random {
public:
    /// The generator's whole state; save and restore it to replay a sequence.
    struct State {
        std::array<std::uint32_t, 4> s{};
        friend bool operator==(const State&, const State&) = default;
    };

    /// Reseeds; the same seed gives the same sequence.
    static void InitState(int seed);
    static State GetState();
    static void SetState(const State& state);

    /// Uniform in [0, 1], both ends included.
    static float value();
    /// Uniform in [min, max], both ends included (also when min > max).
    static float Range(float min, float max);
    /// Uniform integer in [min, max): the maximum is excluded. min when min == max; for
    /// min > max the result lies in (max, min].
    static int Range(int min, int max);
    /// A point inside (or on) the sphere of radius 1, uniformly by volume.
    static Vector3 insideUnitSphere();
    /// A point inside (or on) the circle of radius 1, uniformly by area.
    static Vector2 insideUnitCircle();
    /// A point on the sphere of radius 1, uniformly by area.
    static Vector3 onUnitSphere();
    /// A uniformly distributed rotation.
    static Quaternion rotation();
    static Quaternion rotationUniform() { return rotation(); }

    /// The next raw 32-bit output.
    static std::uint32_t NextUInt();
};

/// Saves the random state and restores it when destroyed, so a side computation (a preview,
/// a test) leaves the game's sequence untouched.
class RandomStateScope {
public:
    RandomStateScope() : saved_(Random::GetState()) {}
    ~RandomStateScope() { Random::SetState(saved_); }
    RandomStateScope(const RandomStateScope&) = delete;
    RandomStateScope& operator=(const RandomStateScope&) = delete;

private:
    Random::State saved_;
};

}  // namespace engine
