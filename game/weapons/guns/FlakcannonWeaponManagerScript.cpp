/*
 * Fires several pellets for one bullet of the clip by overriding FireProjectiles, and starts each
 * at a different offset behind the muzzle. Each pellet goes through CreateProjectile on its own
 * and so draws its own random spread.
 */
#include "game/weapons/guns/FlakcannonWeaponManagerScript.h"

#include "engine/core/Transform.h"

namespace game {

WeaponScript* FlakcannonWeaponManagerScript::CreateWeapon(engine::GameObject* touched, const engine::Vector3& from,
                                                          const engine::Vector3& to, float force, TouchType,
                                                          const engine::Vector3& offset) {
    return CreateProjectile(touched, from, to, force, offset);
}

bool FlakcannonWeaponManagerScript::FireProjectiles(engine::GameObject* touched, const engine::Vector3& current,
                                                    TouchType type) {
    const int pellets = pelletsPerShot[static_cast<std::size_t>(GetWeaponLevel())];
    engine::Vector3 offset{-pelletSpacing, 0.0f, 0.0f};
    // With 5 pellets and a spacing of 0.05 the offsets run from -0.05 to -0.01 in steps of 0.01. A
    // count of 0 skips the loop, and with it the division, and still reports success. A pellet
    // that cannot be made ends the burst; those already made stay in flight.
    for (int i = 0; i < pellets; ++i) {
        if (CreateWeapon(touched, transform().position(), current, launchForce, type, offset) == nullptr) return false;
        offset.x += pelletSpacing / static_cast<float>(pellets);
    }
    return true;
}

}  // namespace game
