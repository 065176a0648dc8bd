/*
 * Passes each collider that enters the trigger to the subscribed handlers, and does nothing
 * without any.
 */
#include "game/weapons/summoned/SpinningTorchFlameScript.h"

namespace game {

void SpinningTorchFlameScript::Reflect(engine::TypeBuilder<SpinningTorchFlameScript>&) {}

void SpinningTorchFlameScript::OnTriggerEnter(engine::Collider& other) {
    if (flameTriggered.HasListeners()) flameTriggered.Invoke(other);
}

}  // namespace game
