/*
 * Turns a contact or an explosion request into one blast at the rocket's own position. Both entry
 * points end in DoExplosionWithDamage, which spawns the level's blast, handles the colliders in
 * range, shakes the camera, lets go of the smoke trail and calls DestroyWeapon last. The weapon
 * level is used as an index and must be 0 or 1, because the blast prefabs and sever chances hold
 * two entries.
 */
#include "game/weapons/guns/RocketWeaponScript.h"

#include "engine/base/Quaternion.h"
#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/ParticleSystem.h"
#include "game/boss/BodyPart.h"
#include "game/boss/BossScript.h"
#include "game/play/PlayScene.h"
#include "game/state/GameModel.h"
#include "game/toolkit/CameraScript.h"
#include "game/toolkit/effects/destroyThisTimed.h"

namespace game {

void RocketWeaponScript::Reflect(engine::TypeBuilder<RocketWeaponScript>& type) {
    type.Field("rocketBlastPrefabs", &RocketWeaponScript::rocketBlastPrefabs)
        .Field("rocketSeverChance", &RocketWeaponScript::rocketSeverChance)
        .Field("smokeTrail", &RocketWeaponScript::smokeTrail);
}

void RocketWeaponScript::OnCollisionEnter(const engine::Collision&) {
    DoExplosionWithDamage(explosionRadius, explosionForce, explosionUpwardsModifier, transform().position());
}

void RocketWeaponScript::DoExplosion(const engine::Vector3&) {
    DoExplosionWithDamage(explosionRadius, explosionForce, explosionUpwardsModifier, transform().position());
}

void RocketWeaponScript::DoExplosionWithDamage(float radius, float force, float upwardsModifier,
                                               const engine::Vector3& point) {
    // Two contacts in one step reach a rocket that has already burst: it bursts once.
    if (isDestroyed) return;
    const auto level = static_cast<std::size_t>(weaponLevelInInt());
    engine::Vector3 at = point;
    // The shifted depth counts for more than the picture: the overlap test and the push below are
    // centred on it too.
    if (inFrontOfBoss) at.z = kFrontDepth;
    // Without a blast prefab for this level the sound, damage and push are skipped as well, yet
    // the shake, the trail and DestroyWeapon still follow.
    if (engine::GameObject* blast = rocketBlastPrefabs[level].Get()) {
        Instantiate(blast, at, engine::Quaternion::identity);
        PlayClipSet(explosionSound, transform().position(), soundVolume);
        if (explosionForce > 1.0f) {
            for (const auto& collider : engine::Physics::OverlapSphere(at, radius)) {
                if (!collider) continue;
                engine::GameObject& object = collider->gameObject();
                if (BodyPart* part = object.GetComponent<BodyPart>()) {
                    // A head in range takes damage without a roll. Another part needs the rated
                    // edition and a roll below the level's chance: with a chance of 0.25, a roll
                    // of 0.2 severs and 0.25 does not.
                    if (part->bodyPartType == BodyPartType::Head) {
                        SendBossDamage(part);
                    } else if (GameModel::IsRatedR() && engine::Random::value() < rocketSeverChance[level]) {
                        if (BossScript* boss = PlayScene::CurrentBoss()) boss->SeverBossLimb(&object);
                    }
                }
                if (auto* body = object.GetComponent<engine::Rigidbody>()) {
                    body->AddExplosionForce(force, at, radius, upwardsModifier);
                }
                if (detonatesObjects) DetonateObject(&object);
            }
        }
    }
    if (const PlayScene* scene = PlayScene::instance.Get(); scene != nullptr && scene->cameraScript) {
        scene->cameraScript->shakeCamera(0.115f, 0.007f);
    }
    if (engine::GameObject* trail = smokeTrail.Get()) {
        // The trail has to leave the rocket before DestroyWeapon, since destroying a parent takes
        // its children along. Emission stops, and the smoke already in the air gets kTrailLinger,
        // 2 seconds, to fade.
        trail->transform().SetParent(nullptr, true);
        if (auto* emitter = trail->GetComponentInChildren<engine::ParticleEmitter>(true)) emitter->emit = false;
        if (auto* system = trail->GetComponentInChildren<engine::ParticleSystem>(true)) system->enableEmission = false;
        trail->AddComponent<destroyThisTimed>()->destroyTime = kTrailLinger;
    }
    DestroyWeapon();
}

}  // namespace game
