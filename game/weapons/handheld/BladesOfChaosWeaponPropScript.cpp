/*
 * Turns a resting blade's glow on or off by enabling the particle renderer on particleObject; if
 * the object or its renderer is absent, nothing happens and the call is harmless.
 */
#include "game/weapons/handheld/BladesOfChaosWeaponPropScript.h"

#include "engine/core/GameObject.h"
#include "engine/render/ParticleRendererBase.h"

namespace game {

void BladesOfChaosWeaponPropScript::Reflect(engine::TypeBuilder<BladesOfChaosWeaponPropScript>& type) {
    type.Field("particleObject", &BladesOfChaosWeaponPropScript::particleObject);
}

void BladesOfChaosWeaponPropScript::SetParticles(bool on) {
    if (!particleObject) return;
    if (auto* particles = particleObject->GetComponent<engine::ParticleRendererBase>()) particles->enabled = on;
}

}  // namespace game
