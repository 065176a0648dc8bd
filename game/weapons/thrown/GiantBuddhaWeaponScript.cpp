/*
 * Runs the statue from its drop to its removal. Start picks the glowing or plain look, passes the
 * weapon level to the crush trigger and changes the boss's expression, while Update fades a
 * glowing statue step by step. OnCollisionEnter sorts contacts into boss hits, wall hits and the
 * first floor landing. DestroyWeapon does not remove the statue itself: it starts SelfDestruct,
 * which restores the expression, pushes the statue off and destroys it after a wait.
 */
#include "game/weapons/thrown/GiantBuddhaWeaponScript.h"

#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SpriteRenderer.h"
#include "game/boss/BossScript.h"
#include "game/play/PlayScene.h"
#include "game/play/StageScript.h"
#include "game/state/StageID.h"
#include "game/toolkit/OrloConst.h"
#include "game/toolkit/OrloTool.h"
#include "game/weapons/thrown/GiantBuddhaPassthroughDamageScript.h"

namespace game {

using engine::Vector3;

namespace {
bool OnSpaceship() { return PlayScene::CurrentStageID() == static_cast<int>(StageID::Spaceship); }

// The floor is recognised by name, so another object with the same name would count too. Without a
// scene, stage or floor the answer is false.
bool IsFloor(const engine::GameObject& object) {
    const PlayScene* scene = PlayScene::instance.Get();
    const StageScript* stage = scene != nullptr ? scene->GetCurrentStage() : nullptr;
    return stage != nullptr && stage->floor && stage->floor->name() == object.name();
}
}  // namespace

// SelfDestruct is started by its name as a string, so the name registered here must match the one
// in DestroyWeapon.
void GiantBuddhaWeaponScript::Reflect(engine::TypeBuilder<GiantBuddhaWeaponScript>& type) {
    type.Field("landEffectPrefab", &GiantBuddhaWeaponScript::landEffectPrefab)
        .Field("glowEffects", &GiantBuddhaWeaponScript::glowEffects)
        .Field("crushTrigger", &GiantBuddhaWeaponScript::crushTrigger)
        .Field("glowStepInterval", &GiantBuddhaWeaponScript::glowStepInterval)
        .Field("minImpactSpeedSqr", &GiantBuddhaWeaponScript::minImpactSpeedSqr)
        .Coroutine("SelfDestruct", &GiantBuddhaWeaponScript::SelfDestruct);
}

void GiantBuddhaWeaponScript::Start() {
    StartCoroutine("AutoDestoryGameObject");
    PlayClipSet(spawnSound, transform().position());
    // A draw of 1, 2 or 3 keeps the glow. Higher draws go straight to the plain look: green and
    // blue are raised to full, the glow objects are destroyed and Update is switched off.
    if (engine::Random::Range(1, 10) > 3) {
        if (auto* sprite = GetComponent<engine::SpriteRenderer>()) {
            engine::Color colour = sprite->color;
            colour.g = 1.0f;
            colour.b = 1.0f;
            sprite->color = colour;
        }
        for (const auto& glow : glowEffects) {
            if (glow) Destroy(glow.Get());
        }
        glowing = false;
    }
    if (crushTrigger) {
        // The crush trigger picks its own explosion by level, so it needs the same level as the
        // statue.
        if (auto* crush = crushTrigger->GetComponent<GiantBuddhaPassthroughDamageScript>()) {
            crush->SetWeaponLevel(weaponLevelInInt());
        }
    }
    // This expression stays until SelfDestruct sets it back to 0.
    if (BossScript* boss = PlayScene::CurrentBoss()) boss->SetBossExpression(static_cast<BossExpression>(3));
}

void GiantBuddhaWeaponScript::Update() {
    if (!glowing) return;
    const double now = engine::Time::timeAsDouble();
    if (static_cast<double>(engine::Time::fixedTime()) - lastGlowStep <= glowStepInterval) return;
    lastGlowStep = now;
    auto* sprite = GetComponent<engine::SpriteRenderer>();
    if (sprite == nullptr) return;
    engine::Color colour = sprite->color;
    // Only green and blue rise; red keeps its value. A channel at 0.5 is full after about five
    // steps, roughly a second at the default interval of 0.2.
    if (colour.g < 1.0f) colour.g += 0.1f;
    if (colour.b < 1.0f) colour.b += 0.1f;
    sprite->color = colour;
}

void GiantBuddhaWeaponScript::OnCollisionEnter(const engine::Collision& contact) {
    engine::GameObject* other = contact.gameObject.Get();
    if (other == nullptr) return;
    const auto* body = GetComponent<engine::Rigidbody>();
    // The speed is compared squared, so a minimum of 3 units per second needs minImpactSpeedSqr to
    // be 9. A statue without a body counts as speed 0, which still passes the default minimum of
    // 0.
    const float speedSqr = body != nullptr ? body->velocity().sqrMagnitude() : 0.0f;
    const auto level = static_cast<std::size_t>(weaponLevelInInt());
    if (other->CompareTag(OrloConst::bossTag) && speedSqr >= minImpactSpeedSqr) {
        // Coins, damage and the boss explosions are all indexed by level, so each list needs an
        // entry for every level in use.
        SendBossDamage(contact, coins[level], damage[level]);
        DoExplosion(explosionPrefabsOnBoss[level].Get(), explosionForce, explosionTorque, explosionRadius,
                    explosionUpwardsModifier, other->transform().position());
        PlayClipSet(bossHitSound, transform().position());
        return;
    }
    if (!other->CompareTag(OrloConst::wallTag) || wallHitSound.empty()) return;
    // A null first entry skips only the sound; the blast and the landing effect still follow.
    if (wallHitSound.front()) OrloTool::PlaySound(wallHitSound.front().shared());
    if (const BossScript* boss = PlayScene::CurrentBoss()) {
        // The blast is centred on the boss, not on the point of impact, and has no effect prefab
        // of its own.
        DoExplosion(nullptr, explosionForce, explosionTorque, explosionRadius, explosionUpwardsModifier,
                    boss->transform().position());
    }
    // The floor gets this far only if it carries the wall tag. Later floor contacts repeat the
    // blast above but not the landing effect.
    if (IsFloor(*other) && !hasLanded) {
        const Vector3 here = transform().position();
        DoExplosion(landEffectPrefab.Get(), explosionForce, explosionTorque, explosionRadius, explosionUpwardsModifier,
                    {here.x, here.y - 0.3f, here.z});
        hasLanded = true;
    }
}

void GiantBuddhaWeaponScript::DestroyWeapon() {
    // Its timer, its ring and a stage reset may all ask: it hops off once.
    if (hoppingOff) return;
    // Set before the coroutine starts, because the statue lives on through the wait and could be
    // asked again.
    hoppingOff = true;
    StartCoroutine("SelfDestruct");
}

engine::Coroutine GiantBuddhaWeaponScript::SelfDestruct() {
    if (BossScript* boss = PlayScene::CurrentBoss()) boss->SetBossExpression(static_cast<BossExpression>(0));
    if (auto* body = GetComponent<engine::Rigidbody>()) {
        // On the spaceship the push is straight down at 2; elsewhere it is 2 upwards and 1 to the
        // left or right, with even odds. As a velocity change it adds to the current motion and
        // ignores mass.
        const Vector3 hop = OnSpaceship() ? Vector3{0.0f, -2.0f, 0.0f}
                                          : Vector3{engine::Random::value() < 0.5f ? -1.0f : 1.0f, 2.0f, 0.0f};
        body->AddForce(hop, engine::ForceMode::VelocityChange);
    }
    // As a trigger the statue no longer rests on the floor, so it can fall through while the wait
    // runs.
    if (auto* collider = GetComponent<engine::Collider>()) collider->isTrigger = true;
    co_await engine::WaitForSeconds(kHopSeconds);
    isDestroyed = true;
    Destroy(&gameObject());
}

}  // namespace game
