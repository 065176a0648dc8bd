#pragma once
// Holds the object's particle emitter off for emitDelay seconds, lets it emit for emitDuration
// seconds, then ramps its emission rates down to zero over rampFactor seconds. The emitter
// stays switched on at rate 0 afterwards.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

namespace engine {
class ParticleEmitter;
}

namespace game {

class rampDownParticle : public engine::Behaviour {
    BRAKKEL_COMPONENT(rampDownParticle, engine::Behaviour)
public:
    static void Reflect(engine::TypeBuilder<rampDownParticle>& type);

    /// Seconds before emission starts; counts down while the ramp has not begun.
    float emitDelay = 0.0f;
    /// Seconds of full emission after the delay.
    float emitDuration = 0.0f;
    /// Multiplies the remembered emission rates during the ramp; falls by 1 per second to 0.
    float rampFactor = 1.0f;
    /// The emitter's rates at Start.
    float startMinEmission = 0.0f;
    float startMaxEmission = 0.0f;

    void Start() override;
    void Update() override;

private:
    engine::Ref<engine::ParticleEmitter> emitter_;
};

}  // namespace game
