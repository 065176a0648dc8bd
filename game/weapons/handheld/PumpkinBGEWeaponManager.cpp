/*
 * Has the slash manager make the weapon and passes it on only if it is a pumpkin boxer.
 */
#include "game/weapons/handheld/PumpkinBGEWeaponManager.h"

#include "game/weapons/handheld/PumpkinBGEWeaponScript.h"

namespace game {

void PumpkinBGEWeaponManager::Reflect(engine::TypeBuilder<PumpkinBGEWeaponManager>&) {}

WeaponScript* PumpkinBGEWeaponManager::CreateWeapon(engine::GameObject* touched, const engine::Vector3& start,
                                                    const engine::Vector3& current, float force, TouchType type) {
    // Calls SlashWeaponManager directly, past any version in BGEWeaponManager; the cast yields
    // null for another type.
    return dynamic_cast<PumpkinBGEWeaponScript*>(
        SlashWeaponManager::CreateWeapon(touched, start, current, force, type));
}

}  // namespace game
