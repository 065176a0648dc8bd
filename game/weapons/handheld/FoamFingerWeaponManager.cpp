/*
 * Lets the slash manager handle each touch first, then, when a touch begins, recolours the weapon
 * it holds; the cast skips a missing weapon or one of another type.
 */
#include "game/weapons/handheld/FoamFingerWeaponManager.h"

#include "game/weapons/handheld/FoamFingerWeaponScript.h"

namespace game {

void FoamFingerWeaponManager::WeaponManagerAction(engine::GameObject* touched, const engine::Vector3& start,
                                                  const engine::Vector3& current, TouchType type) {
    SlashWeaponManager::WeaponManagerAction(touched, start, current, type);
    if (type != TouchType::Began) return;
    if (auto* finger = dynamic_cast<FoamFingerWeaponScript*>(slashWeapon.Get())) finger->changeColour();
}

}  // namespace game
