/*
 * Adds a delayed smoke trail to the ordinary grenade: Start switches emission off and a coroutine
 * switches it back on.
 */
#include "game/weapons/thrown/GrenadeLauncherWeaponScript.h"

#include "engine/render/ParticleSystem.h"

namespace game {

void GrenadeLauncherWeaponScript::Reflect(engine::TypeBuilder<GrenadeLauncherWeaponScript>& type) {
    type.Field("trailParticles", &GrenadeLauncherWeaponScript::trailParticles)
        .Field("trailAsPrefab", &GrenadeLauncherWeaponScript::trailAsPrefab)
        .Field("trailDelay", &GrenadeLauncherWeaponScript::trailDelay);
}

void GrenadeLauncherWeaponScript::Start() {
    GrenadeWeaponScript::Start();
    // A positive delay overrides trailAsPrefab. With no delay and the flag unset, the trail is
    // still switched off and goes through the coroutine.
    if (trailDelay > 0.0f) trailAsPrefab = false;
    if (trailParticles && !trailAsPrefab) {
        trailParticles->enableEmission = false;
        StartCoroutine(WaitAndShowPS(trailDelay));
    }
}

engine::Coroutine GrenadeLauncherWeaponScript::WaitAndShowPS(float delay) {
    co_await engine::WaitForSeconds(delay);
    // The particles may have gone during the wait, so the reference is tested again.
    if (trailParticles) trailParticles->enableEmission = true;
}

}  // namespace game
