/*
 * Hands initialisation and touches straight to WeaponManager and adds no rules, so a change to the
 * base handling changes the skull's too.
 */
#include "game/weapons/summoned/skull/HalloweenSkullWeaponManager.h"

namespace game {

void HalloweenSkullWeaponManager::InitWeaponManager(WeaponID id) { WeaponManager::InitWeaponManager(id); }

void HalloweenSkullWeaponManager::WeaponManagerAction(engine::GameObject* touched, const engine::Vector3& start,
                                                      const engine::Vector3& current, TouchType type) {
    WeaponManager::WeaponManagerAction(touched, start, current, type);
}

}  // namespace game
