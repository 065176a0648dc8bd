#pragma once
// One live particle of a particle system or emitter.

#include "engine/base/Color.h"
#include "engine/base/Vector3.h"

namespace engine {

struct Particle {
    /// World position (or local to the system when it simulates in local space).
    Vector3 position;
    Vector3 velocity;
    /// Roll in degrees and its speed in degrees per second.
    float rotation = 0.0f;
    float angularVelocity = 0.0f;
    /// Edge length, world units.
    float size = 0.1f;
    /// Seconds left to live and seconds it started with.
    float remainingLifetime = 1.0f;
    float startLifetime = 1.0f;
    Color color = Color::white;
    Color startColor = Color::white;
};

}  // namespace engine
