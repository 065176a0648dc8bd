/*
 * Multiplies the emitter's own values in place, so a minSize of 0.1 with scale 2 becomes 0.2.
 * Changing scale after Start has no effect, and running Start again would multiply the scaled
 * values once more.
 */
#include "game/toolkit/effects/ParticleScale.h"

#include "engine/base/Log.h"
#include "engine/render/ParticleEmitter.h"

namespace game {

void ParticleScale::Reflect(engine::TypeBuilder<ParticleScale>& type) { type.Field("scale", &ParticleScale::scale); }

void ParticleScale::Start() {
    engine::ParticleEmitter* emitter = GetComponent<engine::ParticleEmitter>();
    if (emitter == nullptr) {
        engine::Log::Warning("ParticleScale: the object has no particle emitter", name());
        return;
    }
    emitter->minSize *= scale;
    emitter->maxSize *= scale;
    emitter->worldVelocity *= scale;
    emitter->localVelocity *= scale;
    emitter->rndVelocity *= scale;
    emitter->angularVelocity *= scale;
    emitter->rndAngularVelocity *= scale;
}

}  // namespace game
