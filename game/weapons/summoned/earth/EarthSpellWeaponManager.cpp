/*
 * Launching starts the fist's own punch; drag and force are ignored, and a weapon of another type
 * is left alone.
 */
#include "game/weapons/summoned/earth/EarthSpellWeaponManager.h"

#include "game/weapons/summoned/earth/EarthSpellWeaponScript.h"

namespace game {

void EarthSpellWeaponManager::Reflect(engine::TypeBuilder<EarthSpellWeaponManager>&) {}

void EarthSpellWeaponManager::LaunchWeapon(WeaponScript* object, const engine::Vector3&, float, bool) {
    if (auto* fist = dynamic_cast<EarthSpellWeaponScript*>(object)) fist->doPunch();
}

}  // namespace game
