#pragma once
// Stops the object's particle emitter after stopEmitTime, then destroys the object destroyTime later.

#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"

namespace game {

class AutoDestroyEmitterOld : public engine::Behaviour {
    BRAKKEL_COMPONENT(AutoDestroyEmitterOld, engine::Behaviour)
public:
    static void Reflect(engine::TypeBuilder<AutoDestroyEmitterOld>& type);

    float stopEmitTime = 1.0f;
    float destroyTime = 3.0f;

    void Start() override { StartCoroutine("StopAndDestroy"); }
    void ResetStopEmitTimer();
    void ResetStopEmitTimer(float stopTime) {
        stopEmitTime = stopTime;
        ResetStopEmitTimer();
    }

private:
    engine::Coroutine StopAndDestroy();
};

}  // namespace game
