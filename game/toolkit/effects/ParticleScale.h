#pragma once
// Scales the object's particle emitter once, at Start: particle sizes and every velocity.

#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"

namespace game {

class ParticleScale : public engine::Behaviour {
    BRAKKEL_COMPONENT(ParticleScale, engine::Behaviour)
public:
    static void Reflect(engine::TypeBuilder<ParticleScale>& type);

    /// Factor applied to the emitter's sizes and velocities.
    float scale = 1.0f;

    void Start() override;
};

}  // namespace game
