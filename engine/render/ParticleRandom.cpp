/*
 * Generates repeatable pseudo-random streams, where each stream's start depends on the shared seed
 * and on how many streams were handed out before it.
 */
#include "engine/render/ParticleRandom.h"

namespace engine {

void ParticleRandom::InitState(std::uint32_t seed) {
    seed_ = 0x9E3779B97F4A7C15ull ^ seed;
    counter_ = 0;
}

ParticleRandom ParticleRandom::Next() { return ParticleRandom(seed_ + 0x9E3779B97F4A7C15ull * ++counter_); }

// A zero state would stay zero under shifts and xors, so it is replaced by 1.
ParticleRandom::ParticleRandom(std::uint64_t seed) : state_(seed != 0 ? seed : 1) {}

float ParticleRandom::value() {
    // xorshift64*: fast and plenty for visual noise.
    state_ ^= state_ >> 12;
    state_ ^= state_ << 25;
    state_ ^= state_ >> 27;
    const std::uint64_t mixed = state_ * 0x2545F4914F6CDD1Dull;
    // The top 24 bits fit a float exactly, so the result stays below 1.
    return static_cast<float>(mixed >> 40) / 16777216.0f;
}

// Draws points in the enclosing cube until one lands inside the sphere, so the number of values
// consumed varies.
Vector3 ParticleRandom::insideUnitSphere() {
    for (;;) {
        const Vector3 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (p.sqrMagnitude() <= 1.0f) {
            return p;
        }
    }
}

}  // namespace engine
