#pragma once
// How a force or torque passed to a body is turned into a change of motion.

#include <cstdint>

namespace engine {

/// Values match the ones stored in the game's prefabs and tables.
enum class ForceMode : std::uint8_t {
    /// Newtons (or N·m), applied over one fixed step: dv = F * dt / m.
    Force = 0,
    /// N·s, applied at once: dv = J / m.
    Impulse = 1,
    /// m/s, mass ignored: dv = v.
    VelocityChange = 2,
    /// m/s², mass ignored, over one fixed step: dv = a * dt.
    Acceleration = 5,
};

}  // namespace engine
