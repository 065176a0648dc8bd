/*
 * Turns one shot into a run of pellets with the same start and target, stopping with false at the
 * first one that cannot be created; earlier pellets stay.
 */
#include "game/weapons/guns/AA12WeaponManagerScript.h"

#include "engine/core/Transform.h"

namespace game {

bool AA12WeaponManagerScript::FireProjectiles(engine::GameObject* touched, const engine::Vector3& current,
                                              TouchType type) {
    // The table has two entries, so the level must be 0 or 1. A count of 0 fires nothing yet
    // returns true.
    const int pellets = pelletsPerShot[static_cast<std::size_t>(GetWeaponLevel())];
    for (int i = 0; i < pellets; ++i) {
        if (CreateWeapon(touched, transform().position(), current, launchForce, type) == nullptr) return false;
    }
    return true;
}

}  // namespace game
