/*
 * Runs the emitter through waiting, emitting and ramping down, with emitDelay as the only clock.
 * Start remembers the emitter's rates and switches it off; Update does nothing if no emitter was
 * found.
 */
#include "game/toolkit/effects/rampDownParticle.h"

#include "engine/base/Log.h"
#include "engine/base/Mathf.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleEmitter.h"

namespace game {

void rampDownParticle::Reflect(engine::TypeBuilder<rampDownParticle>& type) {
    type.Field("emitDelay", &rampDownParticle::emitDelay)
        .Field("emitDuration", &rampDownParticle::emitDuration)
        .Field("rampFactor", &rampDownParticle::rampFactor)
        .Field("startMinEmission", &rampDownParticle::startMinEmission)
        .Field("startMaxEmission", &rampDownParticle::startMaxEmission);
}

void rampDownParticle::Start() {
    engine::ParticleEmitter* emitter = GetComponent<engine::ParticleEmitter>();
    if (emitter == nullptr) {
        engine::Log::Warning("rampDownParticle: the object has no particle emitter", name());
        return;
    }
    emitter_ = emitter;
    // The ramp scales these saved rates, because it overwrites the emitter's own and would
    // otherwise compound.
    startMinEmission = emitter->minEmission;
    startMaxEmission = emitter->maxEmission;
    emitter->emit = false;
}

void rampDownParticle::Update() {
    if (!emitter_) return;
    const float dt = engine::Time::deltaTime();
    // The delay counts on below zero to measure the emission time too. Delay 1 and duration 2
    // switch the emitter on after about 1 s and start the ramp after about 3 s, when emitDelay
    // reaches -2.
    if (emitDelay + emitDuration > 0.0f) emitDelay -= dt;
    if (emitDelay <= 0.0f && !emitter_->emit) emitter_->emit = true;
    if (emitDelay + emitDuration <= 0.0f) {
        emitter_->minEmission = startMinEmission * rampFactor;
        emitter_->maxEmission = startMaxEmission * rampFactor;
        // Lowered after use, so the first ramp frame applies the full starting factor.
        rampFactor = engine::Mathf::Max(rampFactor - dt, 0.0f);
    }
}

}  // namespace game
