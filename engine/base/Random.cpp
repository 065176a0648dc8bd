/*
 * Keeps one shared generator state and turns its raw 32-bit outputs into floats, integers, points
 * and rotations. Float and geometry draws go through value(), while the integer Range reads
 * NextUInt directly; both advance the same state. Functions consume different numbers of draws, so
 * replaying a sequence needs the same calls in the same order.
 */
#include "engine/base/Random.h"

#include <cmath>

#include "engine/base/Mathf.h"

namespace engine {
namespace {

Random::State MakeState(int seed) {
    Random::State state;
    std::uint32_t word = static_cast<std::uint32_t>(seed);
    for (auto& s : state.s) {
        s = word;
        word = word * 1812433253u + 1u;
    }
    // An all-zero state would only ever yield zeros.
    if (state.s[0] == 0 && state.s[1] == 0 && state.s[2] == 0 && state.s[3] == 0) state.s[3] = 1;
    return state;
}

Random::State& Current() {
    // Built on first use, so a draw made during another file's static initialisation still finds a
    // seeded state.
    static Random::State state = MakeState(0);
    return state;
}

constexpr float kTwoPi = Mathf::PI * 2.0f;

}  // namespace

void Random::InitState(int seed) { Current() = MakeState(seed); }

Random::State Random::GetState() { return Current(); }

void Random::SetState(const State& state) {
    Current() = state;
    auto& s = Current().s;
    if (s[0] == 0 && s[1] == 0 && s[2] == 0 && s[3] == 0) s[3] = 1;
}

std::uint32_t Random::NextUInt() {
    auto& s = Current().s;
    std::uint32_t t = s[0] ^ (s[0] << 11u);
    s[0] = s[1];
    s[1] = s[2];
    s[2] = s[3];
    s[3] = s[3] ^ (s[3] >> 19u) ^ t ^ (t >> 8u);
    return s[3];
}

float Random::value() {
    constexpr std::uint32_t kMask = 0x7FFFFFu;
    return static_cast<float>(NextUInt() & kMask) / static_cast<float>(kMask);
}

float Random::Range(float min, float max) {
    const float t = value();
    return min * (1.0f - t) + max * t;
}

int Random::Range(int min, int max) {
    // Returns without a draw, so an empty range leaves the sequence where it was; it also keeps
    // span from being zero in the modulo below.
    if (min == max) return min;
    // Widened to 64 bits because max - min can exceed int. Range(5, 2) has span 3 and yields 5, 4
    // or 3.
    const std::uint64_t span = min < max ? static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min)
                                         : static_cast<std::uint64_t>(static_cast<std::int64_t>(min) - max);
    const auto offset = static_cast<std::int64_t>(NextUInt() % span);
    return static_cast<int>(min < max ? static_cast<std::int64_t>(min) + offset : static_cast<std::int64_t>(min) - offset);
}

Vector3 Random::onUnitSphere() {
    // Bands of equal height on a sphere have equal area, so a uniform z gives a uniform point.
    const float z = value() * 2.0f - 1.0f;
    const float angle = value() * kTwoPi;
    const float r = std::sqrt(Mathf::Max(0.0f, 1.0f - z * z));
    return {r * std::cos(angle), r * std::sin(angle), z};
}

Vector3 Random::insideUnitSphere() {
    const Vector3 direction = onUnitSphere();
    // Volume grows with the cube of the radius; without the cube root, points would crowd the
    // centre.
    return direction * std::cbrt(value());
}

Vector2 Random::insideUnitCircle() {
    const float angle = value() * kTwoPi;
    // Area grows with the square of the radius, hence the square root.
    const float r = std::sqrt(value());
    return {r * std::cos(angle), r * std::sin(angle)};
}

Quaternion Random::rotation() {
    // Shoemake's uniform rotation from three uniform numbers.
    const float u1 = value();
    const float u2 = value() * kTwoPi;
    const float u3 = value() * kTwoPi;
    const float a = std::sqrt(Mathf::Max(0.0f, 1.0f - u1));
    const float b = std::sqrt(u1);
    return Quaternion::Normalize({a * std::sin(u2), a * std::cos(u2), b * std::sin(u3), b * std::cos(u3)});
}

}  // namespace engine
