/*
 * Turns trigger contacts with boss parts into weapon hits, with one cool-down flag shared by all
 * contacts. Enter and stay both lead to TakeHit, which raises the flag, sends the damage, restarts
 * the timer coroutine by its registered name and plays the effects. The coroutine lowers the flag
 * again after hitCoolDown seconds.
 */
#include "game/play/PassThroughWeaponScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "game/toolkit/OrloConst.h"

namespace game {

void PassThroughWeaponScript::Reflect(engine::TypeBuilder<PassThroughWeaponScript>& type) {
    type.Field("hitCoolDown", &PassThroughWeaponScript::hitCoolDown)
        .Field("damageOnStay", &PassThroughWeaponScript::damageOnStay)
        .Coroutine("RunHitCoolDownTimer", &PassThroughWeaponScript::RunHitCoolDownTimer);
}

void PassThroughWeaponScript::OnTriggerEnter(engine::Collider& other) { TakeHit(other); }

void PassThroughWeaponScript::OnTriggerStay(engine::Collider& other) {
    if (damageOnStay) TakeHit(other);
}

void PassThroughWeaponScript::TakeHit(engine::Collider& other, const std::function<void()>& afterDamage) {
    if (isHitCoolingDown || !other.gameObject().CompareTag(OrloConst::bossTag)) return;
    // A weapon on its way out (evicted, exploded) hurts nobody in its last step.
    if (isDestroyed || gameObject().IsMarkedForDestroy()) return;
    // Raised before the damage goes out, so a trigger call arriving while SendBossDamage or
    // afterDamage runs is turned away.
    isHitCoolingDown = true;
    // Read before the damage: a knock-out may move or remove the part.
    const engine::Vector3 partPosition = other.transform().position();
    SendBossDamage(other);
    if (afterDamage) afterDamage();
    // With one timer at a time, no older wait can lower the flag early.
    StopCoroutine("RunHitCoolDownTimer");
    StartCoroutine("RunHitCoolDownTimer");
    DoExplosion(explosionPrefabsOnBoss[static_cast<std::size_t>(weaponLevelInInt())].Get(), explosionForce,
                explosionTorque, explosionRadius, explosionUpwardsModifier, partPosition);
    PlayClipSet(bossHitSound, transform().position());
}

engine::Coroutine PassThroughWeaponScript::RunHitCoolDownTimer() {
    co_await engine::WaitForSeconds(hitCoolDown);
    isHitCoolingDown = false;
}

}  // namespace game
