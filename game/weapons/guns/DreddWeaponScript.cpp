/*
 * Flies a bullet that can throw off a fan of child bullets and shrinks its particles away towards
 * the end of its life. Start attaches trail and glow, begins the split if canSplit is set, and
 * sets the fade clock through doTimedDeath. WaitAndSplitBullet makes the children with canSplit
 * off, so splitting goes one generation deep. Update runs HandleFade against fadeStartTime, which
 * a boss hit pulls forward through doFadeDeath.
 */
#include "game/weapons/guns/DreddWeaponScript.h"

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/ParticleSystem.h"
#include "game/play/PlayScene.h"
#include "game/play/WeaponManagerHandler.h"
#include "game/toolkit/OrloConst.h"
#include "game/toolkit/OrloTool.h"
#include "game/weapons/guns/GunWeaponManager.h"

namespace game {

using engine::GameObject;
using engine::Vector3;

namespace {
constexpr float kTrailDepth = -0.55f;
constexpr float kGlowDepth = -0.54f;
constexpr float kChildLead = 0.05f;
constexpr float kAntiGravity = 2.5f;

void PlayAt(const engine::ResourceRef<engine::AudioClip>& clip, const Vector3& where) {
    if (clip) OrloTool::PlaySound(clip.shared(), where);
}
}  // namespace

void DreddWeaponScript::Reflect(engine::TypeBuilder<DreddWeaponScript>& type) {
    type.Field("splitBulletPrefab", &DreddWeaponScript::splitBulletPrefab)
        .Field("splitSound", &DreddWeaponScript::splitSound)
        .Field("shotSound", &DreddWeaponScript::shotSound)
        .Field("trailPrefabs", &DreddWeaponScript::trailPrefabs)
        .Field("glowPrefabs", &DreddWeaponScript::glowPrefabs)
        .Field("splitEffectPrefabs", &DreddWeaponScript::splitEffectPrefabs)
        .Field("splitSpread", &DreddWeaponScript::splitSpread)
        .Field("splitCount", &DreddWeaponScript::splitCount)
        .Field("splitDelay", &DreddWeaponScript::splitDelay)
        .Field("fadeTime", &DreddWeaponScript::fadeTime)
        .Field("canSplit", &DreddWeaponScript::canSplit);
}

// Makes the current level's prefab at the bullet's x and y but at a fixed depth, then parents it
// so it flies along. Returns null when the level has no prefab or nothing was made, and callers
// must allow for that.
GameObject* DreddWeaponScript::Carry(const Prefabs& prefabs, float depth) {
    GameObject* prefab = prefabs[static_cast<std::size_t>(weaponLevelInInt())].Get();
    if (prefab == nullptr) return nullptr;
    const Vector3 at = transform().position();
    GameObject* made = PlayScene::InstantiateManaged(prefab, {at.x, at.y, depth}, engine::Quaternion::identity);
    if (made != nullptr) made->transform().SetParent(&transform());
    return made;
}

void DreddWeaponScript::Start() {
    GunWeaponScript::Start();
    const auto level = static_cast<std::size_t>(weaponLevelInInt());
    // An odd whole angle becomes even.
    if (std::fmod(splitSpread[level], 2.0f) == 1.0f) splitSpread[level] += 1.0f;
    trail = Carry(trailPrefabs, kTrailDepth);
    if (trail) {
        // HandleFade scales from this size, so it is read here, before a fade changes it.
        if (auto* system = trail->GetComponentInChildren<engine::ParticleSystem>()) trailSize = system->startSize;
    }
    glow = Carry(glowPrefabs, kGlowDepth);
    if (canSplit) {
        PlayAt(shotSound, transform().position());
        SplitBullet();
    }
    fadeStartTime = -1.0f;
    doTimedDeath();
}

void DreddWeaponScript::FixedUpdate() {
    // Pushes against gravity with 2.5 times its vector: a gravity of -10 in y gives a force of
    // +25.
    if (bulletRigidbody) bulletRigidbody->AddForce(engine::Physics::gravity() * -kAntiGravity);
}

void DreddWeaponScript::Update() { HandleFade(); }

// Leaves room for three fade times before the lifetime is up: with a lifetime of 3 and a fadeTime
// of 0.2 the fade starts at 2.4 seconds and reaches zero at 2.6.
void DreddWeaponScript::doTimedDeath() { fadeStartTime = engine::Time::time() + lifetime - 3.0f * fadeTime; }

void DreddWeaponScript::doFadeDeath() {
    const float now = engine::Time::time();
    // Only ever moves the start earlier. A fade already under way keeps its start, so it does not
    // jump back to full size.
    if (fadeStartTime > 0.0f && now < fadeStartTime) fadeStartTime = now;
}

void DreddWeaponScript::HandleFade() {
    const float now = engine::Time::time();
    if (now < fadeStartTime) return;
    // Falls from 1 to 0 over fadeTime, 0.5 at the halfway point; the next line holds it at 0, as
    // it would go negative afterwards.
    float m = 1.0f - (now - fadeStartTime) / fadeTime;
    if (now > fadeStartTime + fadeTime) m = 0.0f;
    // The size is set from trailSize and not from the current value, so running this each frame
    // does not compound the shrinking.
    for (auto* system : gameObject().GetComponentsInChildren<engine::ParticleSystem>()) system->startSize = trailSize * m;
    for (auto* emitter : gameObject().GetComponentsInChildren<engine::ParticleEmitter>()) {
        // With no new particles, those already out are the last ones seen.
        emitter->minEmission = 0.0f;
        emitter->maxEmission = 0.0f;
    }
}

void DreddWeaponScript::SplitBullet() {
    StartCoroutine(WaitAndSplitBullet(splitDelay[static_cast<std::size_t>(weaponLevelInInt())]));
}

std::vector<float> DreddWeaponScript::SplitAngles(float spread, int count) {
    std::vector<float> angles;
    for (int i = 0; i < count; ++i) {
        // Steps start at minus half the spread and stop one step short of plus half: a spread of
        // 30 with a count of 3 gives -15, -5 and 5.
        const float a = -spread / 2.0f + spread * static_cast<float>(i) / static_cast<float>(count);
        // Straight ahead is left out, since the parent bullet itself flies on there. A spread of
        // 40 with a count of 4 therefore gives three angles: -20, -10 and 10.
        if (a != 0.0f) angles.push_back(a);
    }
    return angles;
}

engine::Coroutine DreddWeaponScript::WaitAndSplitBullet(float delay) {
    co_await engine::WaitForSeconds(delay);
    // The split restarts the lifetime count. After a boss hit it must not, or the fade already
    // begun would be put off again.
    if (!hasCollided) doTimedDeath();
    const auto level = static_cast<std::size_t>(weaponLevelInInt());
    const Vector3 at = transform().position();
    if (GameObject* effect = splitEffectPrefabs[level].Get()) {
        PlayScene::InstantiateManaged(effect, at, engine::Quaternion::identity);
    }
    const Vector3 velocity = bulletRigidbody ? bulletRigidbody->velocity() : Vector3::zero;
    for (const float a : SplitAngles(splitSpread[level], splitCount[level])) {
        GameObject* made = WeaponManagerHandler::InstantiateWeapon(splitBulletPrefab.Get());
        auto* child = made != nullptr ? made->GetComponent<DreddWeaponScript>() : nullptr;
        if (child == nullptr) continue;
        child->canSplit = false;  // children never split
        child->InitWeaponScript(at, static_cast<int>(level));
        // Turning the parent's velocity about z keeps its speed: (10, 0) turned by 90 degrees
        // becomes (0, 10).
        const Vector3 v = engine::Quaternion::Euler(0.0f, 0.0f, a) * velocity;
        if (auto* body = made->GetComponent<engine::Rigidbody>()) body->SetVelocity(v);
        if (v.sqrMagnitude() > 0.0f) {
            made->transform().SetRotation(GunWeaponManager::TurnAboutZ(v, {0.0f, 0.0f, -1.0f}));
            // A small lead along each child's own direction keeps them from all starting on one
            // point. A child without velocity has no direction and stays where it was made.
            made->transform().SetPosition(made->transform().position() + v.normalized() * kChildLead);
        }
    }
    PlayAt(splitSound, at);
}

// Only a boss hit sets hasCollided. A wall gives sound and effect at each new contact and leaves
// the bullet able to hit the boss later.
void DreddWeaponScript::OnCollisionEnter(const engine::Collision& contact) {
    if (hasCollided) return;
    GameObject* other = contact.gameObject.Get();
    if (other == nullptr) return;
    GameObject* effect = nullptr;
    if (other->CompareTag(OrloConst::bossTag)) {
        effect = GetExplosionPrefabOnBoss();
        PlayClipSet(bossHitSound, other->transform().position());
        SendBossDamage(contact);
        hasCollided = true;
        doFadeDeath();
        if (auto* body = other->GetComponent<engine::Rigidbody>()) {
            body->AddExplosionForce(explosionForce, transform().position(), explosionRadius, explosionUpwardsModifier);
        }
    } else if (other->CompareTag(OrloConst::wallTag)) {
        effect = GetExplosionPrefabOnWall();
        PlayClipSet(wallHitSound, other->transform().position());
    }
    // Ends the call for other tags and for a missing prefab; sound, damage and push have already
    // been dealt with by then.
    if (effect == nullptr) return;
    Vector3 where = transform().position();
    if (explosionInFront) where.z = kEffectDepth;
    PlayScene::InstantiateManaged(effect, where, engine::Quaternion::identity);
}

}  // namespace game
