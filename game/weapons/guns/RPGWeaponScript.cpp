#include "game/weapons/guns/RPGWeaponScript.h"

#include "engine/core/Transform.h"
#include "game/weapons/guns/GunWeaponScript.h"

namespace game {

void RPGWeaponScript::Start() {
    GunWeaponScript::IgnoreOwnLayers();
    PlayClipSet(spawnSound, transform().position());
}

void RPGWeaponScript::OnCollisionEnter(const engine::Collision&) {
    // The grenade blast goes off once: further contacts of the same step find it destroyed.
    DoExplosionWithDamage(explosionRadius, explosionForce, explosionUpwardsModifier, transform().position());
}

}  // namespace game
