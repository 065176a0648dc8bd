/*
 * Swings a blade once through an arc about a pivot and acts on the first boss part it enters.
 * Start places the pivot and picks the arc and the kind of hit by weapon level; Update turns
 * swingPhase into an angle and destroys the blade at the far end. OnTriggerEnter strikes at once
 * or starts the Shinku coroutine, which steers Update by flipping swingRight. SetSwingRight has to
 * come before Start, where the starting side is chosen.
 */
#include "game/weapons/summoned/pendulum/PendulumWeaponScript.h"

#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "game/boss/BodyPart.h"
#include "game/boss/BossScript.h"
#include "game/play/PlayCounters.h"
#include "game/play/PlayScene.h"
#include "game/toolkit/OrloConst.h"
#include "game/toolkit/OrloTool.h"
#include "game/weapons/summoned/SummonedTally.h"

namespace game {

using engine::Vector3;

namespace {

engine::Rigidbody* BossBody() {
    const BossScript* boss = PlayScene::CurrentBoss();
    return boss != nullptr && boss->body ? boss->body->GetComponent<engine::Rigidbody>() : nullptr;
}

}  // namespace

void PendulumWeaponScript::Reflect(engine::TypeBuilder<PendulumWeaponScript>& type) {
    type.Field("halfSwingTime", &PendulumWeaponScript::halfSwingTime)
        .Field("pivotHeight", &PendulumWeaponScript::pivotHeight)
        .Field("shinkuPause", &PendulumWeaponScript::shinkuPause)
        .Field("shinkuHits", &PendulumWeaponScript::shinkuHits)
        .Field("swingAngles", &PendulumWeaponScript::swingAngles)
        .Field("shinkuChances", &PendulumWeaponScript::shinkuChances)
        .Field("strikeSounds", &PendulumWeaponScript::strikeSounds)
        .Coroutine("Shinku", &PendulumWeaponScript::Shinku);
}

// Folds the 0..360 reading to -180..180: a blade hanging at 285 reads as -75.
float PendulumWeaponScript::Angle() const {
    float z = transform().eulerAngles().z;
    if (z > 180.0f) z -= 360.0f;
    return z;
}

// Turns by the difference from the raw angle, moving the blade round the pivot as well as tilting
// it. Going from 285 to -74 is a turn of -359, which ends in the same place as +1.
void PendulumWeaponScript::SetAngle(float degrees) {
    transform().RotateAround(pivotPoint, Vector3::forward, degrees - transform().eulerAngles().z);
}

void PendulumWeaponScript::Start() {
    WeaponScript::Start();
    const PlayScene* scene = PlayScene::instance.Get();
    const engine::Camera* camera = scene != nullptr ? scene->mainCamera.Get() : nullptr;
    pivotPoint = {camera != nullptr ? camera->transform().position().x : 0.0f, pivotHeight, transform().position().z};
    // The level indexes two-entry arrays, so it must be 0 or 1.
    const auto level = static_cast<std::size_t>(weaponLevelInInt());
    swingAngle = swingAngles[level];
    isShinku = engine::Random::value() < shinkuChances[level];
    // Pose and phase have to agree, or the first Update would jump. With the defaults a right
    // swing starts at phase -1 and -75 degrees, a left one at phase 1 and +75.
    if (swingRight) {
        SetAngle(swingPhase / halfSwingTime * swingAngle);
    } else {
        SetAngle(-swingPhase / halfSwingTime * swingAngle);
        swingPhase = halfSwingTime;
    }
    SummonedTally::Count(&SummonedTally::pendulumSweeps, "pendulumSweeps");
}

void PendulumWeaponScript::Update() {
    const float dt = engine::Time::deltaTime();
    bool ended = false;
    // The phase follows swingRight frame by frame, so flipping the flag in mid-swing reverses the
    // blade from where it is.
    if (swingRight) {
        swingPhase += dt;
        ended = swingPhase >= halfSwingTime;
    } else {
        swingPhase -= dt;
        ended = swingPhase <= -halfSwingTime;
    }
    if (ended) DestroyWeapon();
    SetAngle(swingPhase / halfSwingTime * swingAngle);
}

void PendulumWeaponScript::Fling() {
    engine::Rigidbody* body = BossBody();
    if (body == nullptr) return;
    // A right swing gives x +10 and a negative, clockwise spin; a left one mirrors both, and y
    // stays +10.
    const float side = swingRight ? 1.0f : -1.0f;
    body->AddForce({side * kFlingSide, kFlingUp, 0.0f}, engine::ForceMode::VelocityChange);
    body->AddTorque({0.0f, 0.0f, -side * kFlingSpin}, engine::ForceMode::VelocityChange);
}

void PendulumWeaponScript::ShowHitEffect() {
    engine::GameObject* effect = GetExplosionPrefabOnBoss();
    if (effect == nullptr) return;
    if (engine::GameObject* made = PlayScene::InstantiateManaged(effect, transform().position(), engine::Quaternion::identity)) {
        made->transform().SetParent(&transform(), true);
    }
}

void PendulumWeaponScript::OnTriggerEnter(engine::Collider& other) {
    if (hasHit || !other.gameObject().CompareTag(OrloConst::bossTag)) return;
    // Set before either kind of hit, so further boss parts the blade enters do nothing, even
    // during a Shinku.
    hasHit = true;
    if (isShinku) {
        StartCoroutine(Shinku(engine::Ref<engine::Collider>(&other)));
        return;
    }
    SummonedTally::Count(&SummonedTally::pendulumStrikes, "pendulumStrikes");
    const PlayScene* scene = PlayScene::instance.Get();
    const engine::Transform* bossBody = scene != nullptr ? scene->GetBossBodyTransform() : nullptr;
    PlayClipSet(bossHitSound, bossBody != nullptr ? bossBody->position() : transform().position());
    PlayClipSet(strikeSounds, other.transform().position());
    Fling();
    SendBossDamage(other);
    ShowHitEffect();
}

engine::Coroutine PendulumWeaponScript::Shinku(engine::Ref<engine::Collider> part) {
    SummonedTally::Count(&SummonedTally::pendulumShinkus, "pendulumShinkus");
    if (engine::Rigidbody* body = BossBody()) {
        grip = gameObject().AddComponent<engine::FixedJoint>();
        grip->connectedBody = body;
    }
    BossScript* boss = PlayScene::CurrentBoss();
    const engine::Ref<BossScript> gripped = boss;
    ShowHitEffect();
    const auto level = static_cast<std::size_t>(weaponLevelInInt());
    for (int blows = 0; blows < shinkuHits;) {
        if (engine::Rigidbody* body = BossBody()) {
            body->AddForce({swingRight ? kSawPush : -kSawPush, 0.0f, 0.0f}, engine::ForceMode::VelocityChange);
        }
        const Vector3 at = part ? part->transform().position() : transform().position();
        // With exactly one clip per blow they play in order, blow 0 taking clip 0.
        if (static_cast<int>(strikeSounds.size()) == shinkuHits) {
            PlayClipSetNoDraw({strikeSounds[static_cast<std::size_t>(blows)]}, at);
        } else {
            PlayClipSet(strikeSounds, at);
        }
        PlayClipSet(bossHitSound, at);
        BodyPart* hit = part ? part->gameObject().GetComponent<BodyPart>() : nullptr;
        if (gripped) {
            // Each blow carries a third of the level's values, so the default four add up to 4/3
            // of them.
            const float blowDamage = damage[level] * kSawShare, blowCoins = coins[level] * kSawShare;
            PlayCounters::RecordHit(*gripped, blowDamage, weaponID, blowCoins);
            gripped->AttackBoss(blowDamage, blowCoins, woundType, weaponID, hit);
        }
        // Leaving here skips the pause after the last blow. Four blows have three pauses of 0.05 s
        // back and 0.2 s forward: the phase gains 0.45 s in 0.75 s.
        if (++blows >= shinkuHits) break;
        // The blade backs up a moment between the blows: it saws.
        swingRight = !swingRight;
        co_await engine::WaitForSeconds(shinkuPause / 4.0f);
        // The first way is restored before the next blow, so its push and the closing Fling go the
        // blade's own way.
        swingRight = !swingRight;
        co_await engine::WaitForSeconds(shinkuPause);
    }
    // The joint has to go, or the fling would pull on a boss still tied to the blade.
    if (grip) Destroy(grip.Get());
    Fling();
    co_await engine::NextFrame();
}

}  // namespace game
