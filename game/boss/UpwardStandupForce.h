#pragma once
// Placed on prefabs: pushes its object's body upward every interval seconds of game time, as
// an acceleration (mass ignored).

#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"

namespace game {

class UpwardStandupForce : public engine::Behaviour {
    BRAKKEL_COMPONENT(UpwardStandupForce, engine::Behaviour)

public:
    /// m/s² upward per push.
    float force = 200.0f;
    /// Seconds between pushes.
    double interval = 0.2;
    double lastPushTime = 0.0;

    static void Reflect(engine::TypeBuilder<UpwardStandupForce>& type);
    void Update() override;
};

}  // namespace game
