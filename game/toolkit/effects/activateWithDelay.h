#pragma once
// Activates a target object and its whole subtree once delay seconds have passed, and keeps
// it active from then on.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

namespace game {

class activateWithDelay : public engine::Behaviour {
    BRAKKEL_COMPONENT(activateWithDelay, engine::Behaviour)
public:
    static void Reflect(engine::TypeBuilder<activateWithDelay>& type);

    /// The object to activate; nothing happens while it is empty or gone.
    engine::Ref<engine::GameObject> target;
    /// Seconds before the activation.
    float delay = 2.0f;
    /// Seconds since Start.
    float elapsed = 0.0f;

    void Update() override;
};

}  // namespace game
