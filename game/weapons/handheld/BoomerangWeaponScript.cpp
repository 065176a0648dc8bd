/*
 * Registers the flight markers as a reflected field of the boomerang component.
 */
#include "game/weapons/handheld/BoomerangWeaponScript.h"

namespace game {

void BoomerangWeaponScript::Reflect(engine::TypeBuilder<BoomerangWeaponScript>& type) {
    type.Field("flightMarkers", &BoomerangWeaponScript::flightMarkers);
}

}  // namespace game
