#pragma once
// Per-axis freezes of a dynamic body, as the bit flags the game's content stores (48, 56, 120...).

#include <cstdint>

#include "engine/base/EnumInfo.h"

namespace engine {

/// Bit flags; combine with | and test with HasConstraint. Axes are world axes. Combinations
/// without a name (56, 120...) are valid values too.
#define BRAKKEL_RIGIDBODY_CONSTRAINTS(X)                                                              \
    X(None, 0) X(FreezePositionX, 2) X(FreezePositionY, 4) X(FreezePositionZ, 8) X(FreezeRotationX, 16) \
    X(FreezeRotationY, 32) X(FreezeRotationZ, 64) X(FreezePosition, 14) X(FreezeRotation, 112) X(FreezeAll, 126)
BRAKKEL_ENUM(RigidbodyConstraints, std::uint32_t, BRAKKEL_RIGIDBODY_CONSTRAINTS)

constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}
constexpr RigidbodyConstraints operator&(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<std::uint32_t>(a) & static_cast<std::uint32_t>(b));
}
constexpr RigidbodyConstraints operator~(RigidbodyConstraints a) {
    return static_cast<RigidbodyConstraints>(~static_cast<std::uint32_t>(a) & 126u);
}
/// True when every flag of `flags` is set in `value`.
constexpr bool HasConstraint(RigidbodyConstraints value, RigidbodyConstraints flags) {
    return (value & flags) == flags;
}

}  // namespace engine
