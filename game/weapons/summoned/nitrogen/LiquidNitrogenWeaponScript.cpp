#include "game/weapons/summoned/nitrogen/LiquidNitrogenWeaponScript.h"

#include "engine/core/GameObject.h"

namespace game {

void LiquidNitrogenWeaponScript::OnCollisionEnter(const engine::Collision& contact) {
    if (isDestroyed) return;
    WeaponScript::OnCollisionEnter(contact);
    // Gone at once, without the removal effect; its destroy report still reaches the manager.
    isDestroyed = true;
    Destroy(&gameObject());
}

}  // namespace game
