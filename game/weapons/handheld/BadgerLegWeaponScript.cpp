/*
 * Turns a touch on a boss-tagged collider into one scratch: damage first, then an optional
 * explosion at the touched part. hasCollided is the gate the whole class shares; Scratch closes
 * it, and the cool-down coroutine or ResetCollision opens it again.
 */
#include "game/weapons/handheld/BadgerLegWeaponScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "game/toolkit/OrloConst.h"

namespace game {

void BadgerLegWeaponScript::Reflect(engine::TypeBuilder<BadgerLegWeaponScript>& type) {
    type.Field("scratchCoolDown", &BadgerLegWeaponScript::scratchCoolDown);
}

void BadgerLegWeaponScript::Start() {
    WeaponScript::Start();
    bossHitEffect = GetExplosionPrefabOnBoss();
}

void BadgerLegWeaponScript::Scratch(engine::Collider& other) {
    // The flag means "scratched recently".
    if (hasCollided || !other.gameObject().CompareTag(OrloConst::bossTag)) return;
    // Read before the damage goes out, so the effect appears where the part was when touched.
    const engine::Vector3 at = other.transform().position();
    SendBossDamage(other);
    hasCollided = true;
    StartCoroutine(ScratchCooldownTimer());
    if (bossHitEffect) {
        DoExplosion(bossHitEffect.Get(), explosionForce, explosionTorque, explosionRadius, explosionUpwardsModifier, at);
    }
}

engine::Coroutine BadgerLegWeaponScript::ScratchCooldownTimer() {
    co_await engine::WaitForSeconds(scratchCoolDown);
    hasCollided = false;
}

}  // namespace game
