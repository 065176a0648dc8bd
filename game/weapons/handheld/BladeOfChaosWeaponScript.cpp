/*
 * Handles a chained blade's hits on the boss in two ways. An ordinary hit may sever a limb, then
 * deals damage with an explosion and starts a cool-down; a pausing hit stops the blade's path
 * tween, grips the boss's body with a joint and strikes several times before the tween resumes.
 * isHitCoolingDown is shared by both ways and keeps further touches out until the running one has
 * finished.
 */
#include "game/weapons/handheld/BladeOfChaosWeaponScript.h"

#include "engine/base/Quaternion.h"
#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/PathTween.h"
#include "game/boss/BodyPart.h"
#include "game/boss/BossScript.h"
#include "game/play/PlayCounters.h"
#include "game/play/PlayScene.h"
#include "game/state/GameModel.h"
#include "game/toolkit/CameraScript.h"
#include "game/toolkit/OrloConst.h"
#include "game/toolkit/OrloTool.h"

namespace game {

using engine::Vector3;

namespace {
constexpr float kPauseSlowScale = 0.6f;
constexpr float kPauseSlowSeconds = 0.5f;
constexpr float kReattachSeconds = 3.0f;
constexpr WoundID kPauseWound = static_cast<WoundID>(1);
}  // namespace

void BladeOfChaosWeaponScript::Reflect(engine::TypeBuilder<BladeOfChaosWeaponScript>& type) {
    type.Field("chainAnchor", &BladeOfChaosWeaponScript::chainAnchor)
        .Field("trailObjects", &BladeOfChaosWeaponScript::trailObjects)
        .Field("pauseHitEffect", &BladeOfChaosWeaponScript::pauseHitEffect)
        .Field("pauseOnHit", &BladeOfChaosWeaponScript::pauseOnHit)
        .Field("pauseHitCount", &BladeOfChaosWeaponScript::pauseHitCount);
}

void BladeOfChaosWeaponScript::ShakeCamera() {
    PlayScene* scene = PlayScene::instance.Get();
    if (scene != nullptr && scene->cameraScript) scene->cameraScript->shakeCamera(0.115f, 0.007f);
}

void BladeOfChaosWeaponScript::StartTrail() {
    for (const auto& trail : trailObjects) {
        if (auto* particles = trail ? trail->GetComponent<engine::ParticleSystem>() : nullptr) particles->Play();
    }
}

void BladeOfChaosWeaponScript::OnDestroy() {
    // The detached anchor (and the chain drawn from it) goes with its blade instead of staying
    // in the room for good.
    if (chainAnchor && chainAnchor->transform().parent() == nullptr) Destroy(chainAnchor.Get());
    PassThroughWeaponScript::OnDestroy();
}

void BladeOfChaosWeaponScript::OnTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().CompareTag(OrloConst::bossTag) || isHitCoolingDown) return;
    if (isDestroyed || gameObject().IsMarkedForDestroy()) return;
    // Asked on every accepted touch, even when pauseOnHit is off. With no callback set the answer
    // is false and the hit is an ordinary one.
    const bool ok = registerHitEvent ? registerHitEvent() : false;
    if (pauseOnHit && ok) {
        engine::PathTween::Pause(gameObject());
        // Set before the coroutine starts, so another touch during the pause cannot start a second
        // one; EndPause clears it.
        isHitCoolingDown = true;
        StartCoroutine(shinku(&other.gameObject()));
        return;
    }
    isHitCoolingDown = true;
    StartCoroutine("RunHitCoolDownTimer");
    engine::GameObject& part = other.gameObject();
    // Taken before severing and damage, which may move the part.
    const Vector3 partPosition = part.transform().position();
    BossScript* boss = PlayScene::CurrentBoss();
    // Severing needs the roll, the rated edition and a present boss together; the limbs are then
    // due back after three seconds.
    if (engine::Random::value() < kSeverChance && GameModel::IsRatedR() && boss != nullptr) {
        boss->SeverBossLimb(&part);
        boss->DelayAttachBossLimbs(kReattachSeconds);
    }
    SendBossDamage(other);
    // The weapon level is used directly as the index, so the set needs an entry for each level the
    // blade can have.
    DoExplosion(explosionPrefabsOnBoss[static_cast<std::size_t>(weaponLevelInInt())].Get(), explosionForce,
                explosionTorque, explosionRadius, explosionUpwardsModifier, partPosition);
    PlayClipSet(bossHitSound, transform().position());
}

// The touched part, the boss, the body and the joint are held as Refs and tested again after each
// wait, since they may disappear while the coroutine sleeps.
engine::Coroutine BladeOfChaosWeaponScript::shinku(engine::Ref<engine::GameObject> other) {
    if (PlayScene* scene = PlayScene::instance.Get()) scene->AlterTime(kPauseSlowScale, kPauseSlowSeconds);
    BossScript* boss = PlayScene::CurrentBoss();
    engine::Transform* body = boss != nullptr ? boss->bodyTransform() : nullptr;
    engine::Transform* head = boss != nullptr ? boss->headTransform() : nullptr;
    engine::Ref<engine::Rigidbody> held = body != nullptr ? body->GetComponent<engine::Rigidbody>() : nullptr;
    // Without a boss body and head there is nothing to hold: the pause ends at once.
    if (held && head != nullptr && other) {
        auto* joint = gameObject().AddComponent<engine::FixedJoint>();
        joint->connectedBody = held;
        const engine::Ref<engine::FixedJoint> grip = joint;
        const Vector3 rest = transform().position();
        // Measured once, from the resting blade to the head. Each strike adds -d to the body's
        // velocity whatever its mass: with the blade at (0.2, 0.4) and the head at (0.5, 1.0),
        // that is (-0.3, -0.6), a pull from the head toward the blade.
        const Vector3 d = head->position() - rest;
        const engine::Ref<BossScript> target = boss;
        // Counts the member itself down and does not refill it here; at zero no strike is made and
        // the pause just ends.
        while (pauseHitCount > 0 && other && target) {
            OrloTool::MoveBy(gameObject(), {0.05f, 0.0f, 0.0f}, kPauseHitSeconds);
            if (held) held->AddForce(-d, engine::ForceMode::VelocityChange);
            // Read anew for each strike, because the pull moves the boss and the effect and sound
            // should follow the part.
            const Vector3 partAt = other->transform().position();
            if (pauseHitEffect) PlayScene::InstantiateManaged(pauseHitEffect.Get(), partAt + Vector3(0, 0, -0.1f), engine::Quaternion::identity);
            ShakeCamera();
            PlayCounters::RecordHit(*target, kPauseDamage, WeaponID::ChainedBlades, kPauseCoins);
            target->AttackBoss(kPauseDamage, kPauseCoins, kPauseWound, WeaponID::ChainedBlades, other->GetComponent<BodyPart>());
            if (!bossHitSound.empty()) PlayClipSet(bossHitSound, partAt);
            co_await engine::WaitForSeconds(kPauseHitSeconds);
            // Undoes the nudge of 0.05 to the side; without this, four strikes would carry the
            // blade 0.2 away from its path.
            transform().SetPosition(rest);
            pauseHitCount -= 1;
        }
        // The grip has to go before the tween resumes, or the blade would travel on still tied to
        // the boss.
        if (grip) Destroy(grip.Get());
    }
    co_await EndPause();
}

// The common end of a pause, with or without strikes. It must run once for each PathTween::Pause,
// or the blade would stay halted and its hits blocked.
engine::Coroutine BladeOfChaosWeaponScript::EndPause() {
    co_await engine::WaitForSeconds(0.1f);
    engine::PathTween::Resume(gameObject());
    isHitCoolingDown = false;
    co_await engine::NextFrame();
}

}  // namespace game
