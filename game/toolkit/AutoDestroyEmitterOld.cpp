/*
 * Gives a particle object a two-step end: emission stops first, so particles already in the air
 * can fade before the object goes. One coroutine runs both waits, and with the defaults the object
 * lasts 1 + 3 = 4 seconds.
 */
#include "game/toolkit/AutoDestroyEmitterOld.h"

#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/TypeBuilder.h"
#include "engine/render/ParticleEmitter.h"

namespace game {

void AutoDestroyEmitterOld::Reflect(engine::TypeBuilder<AutoDestroyEmitterOld>& type) {
    type.Field("stopEmitTime", &AutoDestroyEmitterOld::stopEmitTime)
        .Field("destroyTime", &AutoDestroyEmitterOld::destroyTime)
        .Coroutine("StopAndDestroy", &AutoDestroyEmitterOld::StopAndDestroy);
}

// Cancels whichever wait is running and begins again with the full stopEmitTime.
void AutoDestroyEmitterOld::ResetStopEmitTimer() {
    StopCoroutine("StopAndDestroy");
    StartCoroutine("StopAndDestroy");
}

engine::Coroutine AutoDestroyEmitterOld::StopAndDestroy() {
    co_await engine::WaitForSeconds(stopEmitTime);
    // An object without an emitter is still destroyed on schedule.
    if (engine::ParticleEmitter* emitter = GetComponent<engine::ParticleEmitter>()) emitter->emit = false;
    co_await engine::WaitForSeconds(destroyTime);
    engine::Object::Destroy(gameObject());
}

}  // namespace game
