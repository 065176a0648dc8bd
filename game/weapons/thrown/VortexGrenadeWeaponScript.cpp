/*
 * Adds a vortex to the grenade's explosion, handing both the spawning and the blast to
 * SpawningGrenade.
 */
#include "game/weapons/thrown/VortexGrenadeWeaponScript.h"

#include "game/weapons/thrown/SpawningGrenade.h"

namespace game {

void VortexGrenadeWeaponScript::Reflect(engine::TypeBuilder<VortexGrenadeWeaponScript>& type) {
    type.Field("vortexPrefab", &VortexGrenadeWeaponScript::vortexPrefab);
}

void VortexGrenadeWeaponScript::DoExplosionWithDamage(float radius, float force, float upwardsModifier,
                                                     const engine::Vector3& point) {
    // Checked before either step, so a grenade already marked destroyed leaves no further vortex
    // and gives no second blast.
    if (isDestroyed) return;
    SpawnVortex(point);
    SpawningGrenade::Blast(*this, radius, force, upwardsModifier, point);
}

WeaponScript* VortexGrenadeWeaponScript::SpawnVortex(const engine::Vector3& point) {
    return SpawningGrenade::Spawn(*this, vortexPrefab.Get(), point);
}

}  // namespace game
