/*
 * Handles boss parts inside a trigger volume along two separate paths. Entering gives an explosion
 * and a sound but sends no damage, gated by enterEffectReady; staying sends damage with the same
 * effects, gated by damageOnStay and isHitCoolingDown. The gates belong to the box, not to a part,
 * so one part's hit holds off the others too.
 */
#include "game/weapons/summoned/cauldron/WitchCauldronTriggerBoxWeaponScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "game/toolkit/OrloConst.h"
#include "game/toolkit/OrloTool.h"

namespace game {

void WitchCauldronTriggerBoxWeaponScript::Reflect(engine::TypeBuilder<WitchCauldronTriggerBoxWeaponScript>& type) {
    type.Field("startSounds", &WitchCauldronTriggerBoxWeaponScript::startSounds)
        .Field("startSound", &WitchCauldronTriggerBoxWeaponScript::startSound)
        .Field("enterEffectReady", &WitchCauldronTriggerBoxWeaponScript::enterEffectReady)
        .Coroutine("DelayNextAttack", &WitchCauldronTriggerBoxWeaponScript::DelayNextAttack);
}

void WitchCauldronTriggerBoxWeaponScript::Start() {
    PassThroughWeaponScript::Start();
    PlayClipSet(startSounds, transform().position());
    if (startSound) OrloTool::PlaySound(startSound.shared(), transform().position());
}

void WitchCauldronTriggerBoxWeaponScript::OnTriggerEnter(engine::Collider& other) {
    // enterEffectReady must be set from outside for the first splash, as the timer that sets it
    // again is started only below.
    if (!enterEffectReady || !other.gameObject().CompareTag(OrloConst::bossTag)) return;
    enterEffectReady = false;
    StartCoroutine("DelayNextAttack");
    DoExplosion(GetExplosionPrefabOnBoss(), explosionForce, explosionTorque, explosionRadius, explosionUpwardsModifier,
                other.transform().position());
    PlayClipSet(bossHitSound, transform().position());
}

engine::Coroutine WitchCauldronTriggerBoxWeaponScript::DelayNextAttack() {
    co_await engine::WaitForSeconds(kEnterEffectPause);
    enterEffectReady = true;
}

void WitchCauldronTriggerBoxWeaponScript::OnTriggerStay(engine::Collider& other) {
    if (!damageOnStay || isHitCoolingDown || !other.gameObject().CompareTag(OrloConst::bossTag)) return;
    isHitCoolingDown = true;
    // Taken before the damage is sent, so the explosion is placed where the part was when hit.
    const engine::Vector3 at = other.transform().position();
    SendBossDamage(other);
    // Stopping first leaves one timer running, so an older one cannot end the new pause early.
    StopCoroutine("RunHitCoolDownTimer");
    StartCoroutine("RunHitCoolDownTimer");
    DoExplosion(GetExplosionPrefabOnBoss(), explosionForce, explosionTorque, explosionRadius, explosionUpwardsModifier, at);
    PlayClipSet(bossHitSound, transform().position());
}

}  // namespace game
