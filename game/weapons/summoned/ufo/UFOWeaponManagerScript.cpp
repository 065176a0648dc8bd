/*
 * Registers no fields, as the class adds no data.
 */
#include "game/weapons/summoned/ufo/UFOWeaponManagerScript.h"

namespace game {

void UFOWeaponManagerScript::Reflect(engine::TypeBuilder<UFOWeaponManagerScript>&) {}

}  // namespace game
