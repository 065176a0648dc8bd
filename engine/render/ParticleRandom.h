#pragma once
// The random stream of particle effects. Effects draw from their own stream, never from the game's
// random source, so adding or removing a spark never changes a game decision; it is still seeded
// so a headless run with a seed looks the same every time.

#include <cstdint>

#include "engine/base/Vector3.h"

namespace engine {

class ParticleRandom {
public:
    /// Restarts the streams of effects created from now on.
    static void InitState(std::uint32_t seed);
    /// A fresh stream for a new effect.
    static ParticleRandom Next();

    explicit ParticleRandom(std::uint64_t seed);
    /// Uniform in [0, 1).
    float value();
    float Range(float min, float max) { return min + (max - min) * value(); }
    /// Uniform inside the unit sphere.
    Vector3 insideUnitSphere();

private:
    std::uint64_t state_;
    static inline std::uint64_t seed_ = 0x2545F4914F6CDD1Dull;
    static inline std::uint64_t counter_ = 0;
};

}  // namespace engine
