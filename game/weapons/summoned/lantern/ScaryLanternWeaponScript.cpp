/*
 * Decides which trigger contact bursts the lantern and carries the burst out. A boss part bursts
 * it at once, while a wall does so only after an earlier wall contact has started the arming timer
 * and the timer has run out. Both ways go through Burst, which leaves remains and calls this
 * class's DoExplosion, and that ends by destroying the weapon. The flags are set before Burst, so
 * a further contact cannot start a second one.
 */
#include "game/weapons/summoned/lantern/ScaryLanternWeaponScript.h"

#include "engine/base/Quaternion.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "game/play/PlayScene.h"
#include "game/toolkit/CameraScript.h"
#include "game/toolkit/OrloConst.h"
#include "game/weapons/summoned/SummonedTally.h"

namespace game {

using engine::Vector3;

void ScaryLanternWeaponScript::Reflect(engine::TypeBuilder<ScaryLanternWeaponScript>& type) {
    type.Field("burstPiecePrefab", &ScaryLanternWeaponScript::burstPiecePrefab)
        .Field("trailParticles", &ScaryLanternWeaponScript::trailParticles)
        .Field("burstPieceCount", &ScaryLanternWeaponScript::burstPieceCount)
        .Coroutine("StartWallCollideTimer", &ScaryLanternWeaponScript::StartWallCollideTimer);
}

void ScaryLanternWeaponScript::OnTriggerEnter(engine::Collider& other) {
    if (isDestroyed) return;
    if (other.gameObject().CompareTag(OrloConst::bossTag) && !hasHitBoss) {
        PlayClipSet(bossHitSound, transform().position());
        SendBossDamage(other);
        hasHitBoss = true;
        Burst(GetExplosionPrefabOnBoss(), other);
        return;
    }
    if (!other.gameObject().CompareTag(OrloConst::wallTag) || hasHitWall) return;
    // The first wall contact only starts the timer. If it comes at 0 s, another at 0.1 s is
    // ignored and one at 0.5 s bursts the lantern. Arming by itself bursts nothing: a new contact
    // has to follow.
    if (!isWallArmed && !isWallTimerStarted) {
        isWallTimerStarted = true;
        StartCoroutine("StartWallCollideTimer");
        return;
    }
    if (!isWallArmed) return;
    PlayClipSet(wallHitSound, transform().position());
    hasHitWall = true;
    Burst(GetExplosionPrefabOnWall(), other);
}

engine::Coroutine ScaryLanternWeaponScript::StartWallCollideTimer() {
    co_await engine::WaitForSeconds(kWallArmDelay);
    isWallArmed = true;
}

// Only the first remains prefab is used, and an empty list or an unset first entry just skips the
// remains.
void ScaryLanternWeaponScript::Burst(engine::GameObject* effect, engine::Collider& touched) {
    const Vector3 at = transform().position();
    engine::GameObject& hit = touched.gameObject();
    // The burst destroys the lantern: remains go on first, where the lantern was.
    if (!remainsPrefabs.empty() && remainsPrefabs.front()) CreateRemains(&hit, hit.transform().position(), remainsPrefabs.front().Get());
    DoExplosion(effect, explosionForce, explosionTorque, explosionRadius, explosionUpwardsModifier, at);
}

// Replaces the base explosion, so anything that calls it on a lantern also destroys the lantern.
// Without an effect prefab the sound, shake, pieces and push still happen.
void ScaryLanternWeaponScript::DoExplosion(engine::GameObject* effect, float force, float torque, float radius,
                                           float upwardsModifier, const Vector3& point) {
    if (effect != nullptr) {
        PlayScene::InstantiateManaged(effect, {point.x, point.y, explosionInFront ? kEffectDepth : point.z},
                                      engine::Quaternion::identity);
    }
    PlayClipSet(explosionSound, point);
    if (PlayScene* scene = PlayScene::instance.Get(); scene != nullptr && scene->cameraScript) {
        scene->cameraScript->shakeCamera(0.1f, 0.02f);
    }
    if (burstPiecePrefab) {
        for (int i = 0; i < burstPieceCount; ++i) {
            PlayScene::InstantiateManaged(burstPiecePrefab.Get(), {point.x, point.y, -0.541f}, engine::Quaternion::identity);
        }
    }
    AddForceAndTorque(force, torque, radius, upwardsModifier, point);
    if (trailParticles) {
        // Taken off the lantern, keeping its place in the world, before DestroyWeapon: left as a
        // child it would vanish with its parent. With emission off, the particles already out can
        // fade.
        trailParticles->transform().SetParent(nullptr, true);
        trailParticles->enableEmission = false;
    }
    SummonedTally::Count(&SummonedTally::lanternBursts, "lanternBursts");
    DestroyWeapon();
}

}  // namespace game
