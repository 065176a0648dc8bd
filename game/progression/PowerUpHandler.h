#pragma once
// The power-up panel: one empty slot per power-up. Nothing in the game opens or fills it yet.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

namespace game {

class PowerUpHandler : public engine::Behaviour {
    BRAKKEL_COMPONENT(PowerUpHandler, engine::Behaviour)
public:
    std::vector<engine::Ref<engine::GameObject>> powerUpSlots;

    static void Reflect(engine::TypeBuilder<PowerUpHandler>& type);

    /// One empty slot per PowerUpID member.
    void Start() override;
    void PopulatePowerUpList() {}
    /// Destroys the panel.
    void ClosePanelDelegate();
};

}  // namespace game
