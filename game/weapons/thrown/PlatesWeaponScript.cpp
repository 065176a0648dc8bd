/*
 * Registers the plates component without any fields of its own; its breaking behaviour is all
 * inherited.
 */
#include "game/weapons/thrown/PlatesWeaponScript.h"

namespace game {

void PlatesWeaponScript::Reflect(engine::TypeBuilder<PlatesWeaponScript>& /*type*/) {}

}  // namespace game
