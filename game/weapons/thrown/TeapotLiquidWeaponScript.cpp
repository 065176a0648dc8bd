/*
 * Ends a tea drop on its first contact, by one of two paths. A solid collision goes through the
 * base weapon's handling, while a trigger overlap counts only for boss-tagged objects and plays
 * its own effect, sound and damage here.
 */
#include "game/weapons/thrown/TeapotLiquidWeaponScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "game/boss/BodyPart.h"
#include "game/toolkit/OrloConst.h"

namespace game {

void TeapotLiquidWeaponScript::Reflect(engine::TypeBuilder<TeapotLiquidWeaponScript>& /*type*/) {}

void TeapotLiquidWeaponScript::OnCollisionEnter(const engine::Collision& contact) {
    WeaponScript::OnCollisionEnter(contact);
    DestroyWeapon();
}

void TeapotLiquidWeaponScript::OnTriggerEnter(engine::Collider& other) {
    if (isDestroyed || !other.gameObject().CompareTag(OrloConst::bossTag)) return;
    if (engine::GameObject* effect = GetExplosionPrefabOnBoss()) {
        DoExplosion(effect, explosionForce, explosionTorque, explosionRadius, explosionUpwardsModifier,
                    other.transform().position());
    }
    PlayClipSet(bossHitSound, transform().position(), soundVolume);
    // A tagged object without a BodyPart still gets the effect and sound and still uses up the
    // drop, but no damage is sent.
    if (BodyPart* part = other.gameObject().GetComponent<BodyPart>()) SendBossDamage(part);
    DestroyWeapon();
}

}  // namespace game
