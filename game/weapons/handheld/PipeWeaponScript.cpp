/*
 * Turns fast hits on the boss into two effects that Update plays out over later frames.
 * OnCollisionEnter only sets counters: pulsesLeft feeds the train of pushes, and hitsLeftToBurst
 * leads to the burst, which changes sprites, particles and sound but not the pushes. Apart from
 * that, a boss death while the pipe moves fast can cost the boss its head.
 */
#include "game/weapons/handheld/PipeWeaponScript.h"

#include "game/weapons/handheld/CrowbarMeleeWeaponScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/boss/BodyPart.h"
#include "game/boss/BossScript.h"
#include "game/toolkit/AudioRepeatScript.h"
#include "game/toolkit/AutoDestroyObject.h"
#include "game/play/PlayScene.h"
#include "game/state/GameModel.h"
#include "game/toolkit/OrloConst.h"

namespace game {

void PipeWeaponScript::Reflect(engine::TypeBuilder<PipeWeaponScript>& type) {
    type.Field("pulseForce", &PipeWeaponScript::pulseForce)
        .Field("normalSprite", &PipeWeaponScript::normalSprite)
        .Field("burstSprite", &PipeWeaponScript::burstSprite)
        .Field("hitSqrSpeed", &PipeWeaponScript::hitSqrSpeed)
        .Field("pulsesPerHit", &PipeWeaponScript::pulsesPerHit)
        .Field("pulseInterval", &PipeWeaponScript::pulseInterval)
        .Field("hitsToBurst", &PipeWeaponScript::hitsToBurst)
        .Field("burstDuration", &PipeWeaponScript::burstDuration);
}

void PipeWeaponScript::Start() {
    MeleeWeaponScript::Start();
    boss = PlayScene::CurrentBoss();
    // Reflect exposes hitsToBurst but not the counter, so a changed setting reaches the counter
    // only through this copy.
    hitsLeftToBurst = hitsToBurst;
    BossScript::onBossDeath.Subscribe(this, &PipeWeaponScript::bossDeathHandler);
    subscribed_ = true;
}

void PipeWeaponScript::OnDestroy() {
    WeaponScript::OnDestroy();
    // The flag keeps this paired with Start, for a pipe destroyed before Start ran. A handler left
    // subscribed would be called on a destroyed pipe.
    if (subscribed_) BossScript::onBossDeath.Unsubscribe(this, &PipeWeaponScript::bossDeathHandler);
    subscribed_ = false;
}

void PipeWeaponScript::OnCollisionEnter(const engine::Collision& contact) {
    MeleeWeaponScript::OnCollisionEnter(contact);
    const engine::GameObject* other = contact.gameObject.Get();
    if (other == nullptr || !boss || !other->CompareTag(OrloConst::bossTag)) return;
    if (OwnSqrSpeed() >= hitSqrSpeed) {
        hitsLeftToBurst -= 1.0f;
        // Refills the train rather than adding to it, so a hit in mid-train brings the force back
        // to full.
        pulsesLeft = pulsesPerHit;
    }
}

void PipeWeaponScript::SetBurstLook(bool bursting) {
    if (normalSprite && burstSprite) {
        auto* normal = normalSprite->GetComponent<engine::SpriteRenderer>();
        auto* burst = burstSprite->GetComponent<engine::SpriteRenderer>();
        if (normal != nullptr) normal->color = bursting ? engine::Color(0, 0, 0, 0) : engine::Color(1, 1, 1, 1);
        if (burst != nullptr) burst->color = bursting ? engine::Color(1, 1, 1, 1) : engine::Color(0, 0, 0, 0);
    }
    for (engine::Transform* child : transform().children()) {
        if (child == nullptr || child->gameObject().name() != kBurstEmitterName) continue;
        if (auto* particles = child->gameObject().GetComponent<engine::ParticleSystem>()) {
            particles->enableEmission = bursting;
        }
    }
    if (auto* loop = GetComponent<AudioRepeatScript>()) {
        if (bursting) {
            loop->StartLoop();
        } else {
            loop->StopLoop();
        }
    }
}

void PipeWeaponScript::Update() {
    MeleeWeaponScript::Update();
    const float dt = engine::Time::deltaTime();
    if (pulseTimer > 0.0f) pulseTimer -= dt;
    if (boss && pulsesLeft > 0.0f && pulseTimer <= 0.0f) {
        // With the defaults the pushes run 2000, -1800, 1600 and so on down to -200, ten in all.
        // At most one goes out per frame: at 60 frames a second the 0.02 second interval gives one
        // every second frame.
        const float f = pulseForce[static_cast<std::size_t>(weaponLevelInInt())] * (pulsesLeft / pulsesPerHit) * pulseDirection;
        CrowbarMeleeWeaponScript::PushBoss(*boss, f);
        pulsesLeft -= 1.0f;
        pulseTimer = pulseInterval;
        pulseDirection = -pulseDirection;
    }
    if (hitsLeftToBurst <= 0.0f && !isBursting) {
        SetBurstLook(true);
        isBursting = true;
    }
    if (isBursting) burstTime += dt;
    if (burstTime >= burstDuration) {
        // Hits landed during the burst are dropped here, since the counter returns to its full
        // value whatever it had fallen to.
        hitsLeftToBurst = hitsToBurst;
        SetBurstLook(false);
        isBursting = false;
        burstTime = 0.0f;
    }
}

void PipeWeaponScript::bossDeathHandler(bool, BossID, WeaponID, engine::Ref<BodyPart>) {
    // The limit is a squared speed, so 50 means about 7.1 units per second. The arguments are
    // ignored: the pipe need not be the weapon that killed.
    if (!GameModel::IsRatedR() || OwnSqrSpeed() < kSeverSqrSpeed) return;
    BossScript* current = PlayScene::CurrentBoss();
    const auto* body = GetComponent<engine::Rigidbody>();
    if (current != nullptr && body != nullptr) current->SeverBossLimb(BodyPartType::Head, body->velocity(), false);
}

}  // namespace game
