/*
 * Dragging drives the sword: OnDragBegin lights the particles, OnDragMoved builds up charge, and a
 * full charge starts SwordAttackEnum through DoSpinAttack. isAttacking marks the lunges; it stops
 * further charging and lets bossDeathHandler tell whether the boss fell during them. Hits come
 * separately through OnTriggerEnter, lunging or not. The boss reference is looked up again
 * wherever it has lapsed, as the boss may change while the sword exists.
 */
#include "game/weapons/handheld/EnergySwordWeaponScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/boss/BodyPart.h"
#include "game/boss/BossScript.h"
#include "game/play/PlayScene.h"
#include "game/state/GameModel.h"
#include "game/toolkit/OrloTool.h"
#include "game/weapons/handheld/HeroSwordWeaponScript.h"

namespace game {

namespace {
constexpr float kGlowFade = 0.1f;
}  // namespace

void EnergySwordWeaponScript::Reflect(engine::TypeBuilder<EnergySwordWeaponScript>& type) {
    type.Field("chargeSprite", &EnergySwordWeaponScript::chargeSprite)
        .Field("fullChargeTime", &EnergySwordWeaponScript::fullChargeTime)
        .Field("dashSound", &EnergySwordWeaponScript::dashSound)
        .Field("chargeMoveSqrLimit", &EnergySwordWeaponScript::chargeMoveSqrLimit)
        .Field("attackTime", &EnergySwordWeaponScript::attackTime)
        .Field("dashForce", &EnergySwordWeaponScript::dashForce)
        .Coroutine("SwordAttackEnum", &EnergySwordWeaponScript::SwordAttackEnum);
}

void EnergySwordWeaponScript::Start() {
    SwordActionMeleeWeaponScript::Start();
    turnPSOff();
    BossScript::onBossDeath.Subscribe(this, &EnergySwordWeaponScript::bossDeathHandler);
    boss = PlayScene::CurrentBoss();
}

void EnergySwordWeaponScript::OnDestroy() {
    // This pairs with the subscription in Start; without it the event would still call a destroyed
    // sword.
    BossScript::onBossDeath.Unsubscribe(this, &EnergySwordWeaponScript::bossDeathHandler);
    WeaponScript::OnDestroy();
}

void EnergySwordWeaponScript::SetParticles(bool on) {
    for (auto* system : GetComponentsInChildren<engine::ParticleSystem>()) system->enableEmission = on;
}

void EnergySwordWeaponScript::RefreshBoss() {
    if (!boss) boss = PlayScene::CurrentBoss();
}

void EnergySwordWeaponScript::Update() {
    SwordActionMeleeWeaponScript::Update();
    if (!isDragging) return;
    RefreshBoss();
    if (!boss || boss->headTransform() == nullptr) return;
    const engine::Vector3 d = transform().localPosition() - boss->headTransform()->position();
    engine::Quaternion q = engine::Quaternion::LookRotation(d, {0.0f, 0.0f, 1.0f});
    // Keeping just z and w limits the turn to the z axis, so the sword stays in the picture plane.
    q.x = 0.0f;
    q.y = 0.0f;
    transform().SetRotation(q);
}

void EnergySwordWeaponScript::OnDragBegin() {
    SwordActionMeleeWeaponScript::OnDragBegin();
    turnPSOn();
}

// Letting go throws away a partial charge, but isAttacking is left alone: lunges already begun run
// to their end.
void EnergySwordWeaponScript::OnDragEnd() {
    SwordActionMeleeWeaponScript::OnDragEnd();
    charge = 0.0f;
    if (chargeSprite) OrloTool::FadeTo(&chargeSprite->gameObject(), 0.0f, kGlowFade);
    turnPSOff();
}

void EnergySwordWeaponScript::OnDragMoved() {
    if (isAttacking) return;
    const float full = fullChargeTime[static_cast<std::size_t>(weaponLevelInInt())];
    if (HeroSwordWeaponScript::Charge(charge, lastPosition, transform().position(), chargeMoveSqrLimit, full,
                                      chargeSprite.Get())) {
        DoSpinAttack();
    }
}

void EnergySwordWeaponScript::DoSpinAttack() {
    RefreshBoss();
    // The flag goes up before the coroutine starts, so further drag moves cannot begin a second
    // attack.
    isAttacking = true;
    charge = 0.0f;
    StartCoroutine("SwordAttackEnum");
}

engine::Coroutine EnergySwordWeaponScript::SwordAttackEnum() {
    for (int lunge = 0; lunge < kLunges; ++lunge) {
        if (dashSound) OrloTool::PlaySound(dashSound.shared(), transform().position());
        // Boss, body and direction are fetched afresh for each lunge, because the boss can move or
        // be replaced during the waits.
        RefreshBoss();
        auto* body = GetComponent<engine::Rigidbody>();
        if (boss && boss->headTransform() != nullptr && body != nullptr) {
            const engine::Vector3 toHead = (boss->headTransform()->position() - transform().position()).normalized();
            // The direction is normalised, so the impulse is equally strong at any distance.
            // dashForce defaults to zero, which gives no push until a value is set.
            body->AddForce(toHead * dashForce, engine::ForceMode::Impulse);
        }
        // A third of attackTime follows each lunge, the last one too, so with 1 second isAttacking
        // stays up for the full second.
        co_await engine::WaitForSeconds(attackTime / static_cast<float>(kLunges));
    }
    isAttacking = false;
    charge = 0.0f;
}

void EnergySwordWeaponScript::OnTriggerEnter(engine::Collider& other) {
    if (isHitCoolingDown) return;
    engine::GameObject& part = other.gameObject();
    if (!part.CompareTag(OrloConst::bossTag)) return;
    SendBossDamage(part.GetComponent<BodyPart>());
    // The blast is centred on the sword, not on the part it cut.
    DoExplosion(explosionPrefabsOnBoss[static_cast<std::size_t>(weaponLevelInInt())].Get(), explosionForce,
                explosionTorque, explosionRadius, explosionUpwardsModifier, transform().position());
    PlayClipSet(bossHitSound, transform().position(), soundVolume);
}

void EnergySwordWeaponScript::bossDeathHandler(bool, BossID, WeaponID weapon, engine::Ref<BodyPart>) {
    // The event also reports knock-outs by other weapons, so the weapon must match. The part that
    // took the last blow is ignored: the head comes off whichever it was.
    if (!GameModel::IsRatedR() || weapon != weaponID || !isAttacking) return;
    if (BossScript* current = PlayScene::CurrentBoss()) current->SeverBossLimb(BodyPartType::Head, true);
}

}  // namespace game
