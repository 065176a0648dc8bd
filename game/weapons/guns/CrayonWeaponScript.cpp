/*
 * Spawns the hit effect, tints it with the crayon's colour, then plays the sound and applies the
 * push. Only the effect moves to kEffectDepth when explosionInFront is set; sound and push keep
 * the real point, and both still happen without an effect.
 */
#include "game/weapons/guns/CrayonWeaponScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/ParticleSystem.h"
#include "game/play/PlayScene.h"

namespace game {

void CrayonWeaponScript::DoExplosion(engine::GameObject* effect, float force, float torque, float radius,
                                     float upwardsModifier, const engine::Vector3& point) {
    engine::Vector3 where = point;
    if (explosionInFront) where.z = kEffectDepth;
    if (effect != nullptr) {
        if (engine::GameObject* made = PlayScene::InstantiateManaged(effect, where, transform().rotation())) {
            if (auto* system = made->GetComponentInChildren<engine::ParticleSystem>()) system->startColor = colour;
            if (auto* emitter = made->GetComponentInChildren<engine::ParticleEmitter>()) {
                // The fill has to come before the alpha change, or it would overwrite the
                // transparent last key that lets the particles fade out.
                emitter->colorAnimation.fill(colour);
                emitter->colorAnimation.back().a = 0.0f;
            }
        }
    }
    PlayClipSet(explosionSound, point, soundVolume);
    AddForceAndTorque(force, torque, radius, upwardsModifier, point);
}

}  // namespace game
