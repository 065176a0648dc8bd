#pragma once
// A flame: a trigger that reports every collider entering it. The weapons that carry flames
// subscribe their own handlers and pick the colliders they care about.
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/TypeRegistry.h"

namespace engine {
class Collider;
}

namespace game {

class SpinningTorchFlameScript : public engine::Behaviour {
    BRAKKEL_COMPONENT(SpinningTorchFlameScript, engine::Behaviour)
public:
    using FlameTriggerDelegate = engine::Event<engine::Collider&>;

    FlameTriggerDelegate flameTriggered;

    static void Reflect(engine::TypeBuilder<SpinningTorchFlameScript>& type);

    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
