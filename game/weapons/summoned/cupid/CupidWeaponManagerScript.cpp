#include "game/weapons/summoned/cupid/CupidWeaponManagerScript.h"

namespace game {

// A new Cupid flies in by itself: it gets no launch push.
void CupidWeaponManagerScript::LaunchWeapon(WeaponScript*, const engine::Vector3&, float, bool) {}

}  // namespace game
