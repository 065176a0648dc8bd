/*
 * Answers a weapon's destruction by forgetting that weapon and nothing more.
 */
#include "game/stages/playground/PlaygroundIceCreamWeaponManager.h"

namespace game {

void PlaygroundIceCreamWeaponManager::DestroyWeaponHandler(WeaponScript* weapon) { ForgetWeapon(weapon); }

}  // namespace game
