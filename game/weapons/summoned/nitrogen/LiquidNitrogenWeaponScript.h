#pragma once
// One freezing drop of liquid nitrogen: it falls from the can's nozzle, hurts what it meets and
// is gone at its first contact.
#include "engine/core/TypeRegistry.h"
#include "game/play/WeaponScript.h"

namespace game {

class LiquidNitrogenWeaponScript : public WeaponScript {
    BRAKKEL_COMPONENT(LiquidNitrogenWeaponScript, WeaponScript)
public:
    static void Reflect(engine::TypeBuilder<LiquidNitrogenWeaponScript>&) {}

    void OnCollisionEnter(const engine::Collision& contact) override;
};

}  // namespace game
