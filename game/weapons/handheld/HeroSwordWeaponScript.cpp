/*
 * Dragging the sword slowly builds up charge, and a full charge starts a timed spin during which
 * the collider is a trigger instead of solid. That switch decides how hits arrive: through
 * OnTriggerEnter while spinning, through OnCollisionEnter otherwise, and both feed the same blood
 * count. isSpinning blocks dragging and charging until the spin has ended, and also marks a
 * knock-out as one that takes the head.
 */
#include "game/weapons/handheld/HeroSwordWeaponScript.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/RigidbodyConstraints.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/boss/BodyPart.h"
#include "game/boss/BossScript.h"
#include "game/play/PlayScene.h"
#include "game/state/GameModel.h"
#include "game/toolkit/OrloTool.h"
#include "game/weapons/handheld/BladeBlood.h"
#include "game/weapons/handheld/MacheteWeaponScript.h"

namespace game {

namespace {
constexpr float kGlowFade = 0.1f;
}  // namespace

void HeroSwordWeaponScript::Reflect(engine::TypeBuilder<HeroSwordWeaponScript>& type) {
    type.Field("chargeSprite", &HeroSwordWeaponScript::chargeSprite)
        .Field("fullChargeTime", &HeroSwordWeaponScript::fullChargeTime)
        .Field("spinSound", &HeroSwordWeaponScript::spinSound)
        .Field("bloodPrefab", &HeroSwordWeaponScript::bloodPrefab)
        .Field("bloodSpriteName", &HeroSwordWeaponScript::bloodSpriteName)
        .Field("chargeMoveSqrLimit", &HeroSwordWeaponScript::chargeMoveSqrLimit)
        .Field("spinTime", &HeroSwordWeaponScript::spinTime)
        .Coroutine("spinAttackEnum", &HeroSwordWeaponScript::spinAttackEnum);
}

void HeroSwordWeaponScript::Start() {
    SwordActionMeleeWeaponScript::Start();
    turnPSOff();
    BossScript::onBossDeath.Subscribe(this, &HeroSwordWeaponScript::bossDeathHandler);
}

void HeroSwordWeaponScript::OnDestroy() {
    // Pairs with the subscription in Start. The event belongs to the BossScript class and not to
    // one boss, so it would go on holding a handler for a destroyed sword.
    BossScript::onBossDeath.Unsubscribe(this, &HeroSwordWeaponScript::bossDeathHandler);
    WeaponScript::OnDestroy();
}

void HeroSwordWeaponScript::SetParticles(bool on) {
    for (auto* system : GetComponentsInChildren<engine::ParticleSystem>()) system->enableEmission = on;
}

void HeroSwordWeaponScript::OnDragBegin() {
    SwordActionMeleeWeaponScript::OnDragBegin();
    turnPSOn();
}

void HeroSwordWeaponScript::FadeGlow() {
    if (chargeSprite) OrloTool::FadeTo(&chargeSprite->gameObject(), 0.0f, kGlowFade);
}

void HeroSwordWeaponScript::OnDragEnd() {
    SwordActionMeleeWeaponScript::OnDragEnd();
    charge = 0.0f;
    FadeGlow();
    turnPSOff();
}

bool HeroSwordWeaponScript::Charge(float& charge, engine::Vector3& lastPosition, const engine::Vector3& position,
                                   float limit, float full, engine::SpriteRenderer* glow) {
    const float moved = (position - lastPosition).sqrMagnitude();
    // Updated on every call, even when the charge is lost, so the limit applies to the movement of
    // one frame and not to the distance since charging began. With a limit of 0.5, a step of 0.5
    // (squared 0.25) keeps the charge and a step of 0.8 (0.64) loses it.
    lastPosition = position;
    if (moved >= limit) {
        charge = 0.0f;
        return false;
    }
    charge += engine::Time::deltaTime();
    if (glow != nullptr) {
        engine::Color colour = glow->color;
        // The glow's opacity is the charged share: 0.4 s out of 0.8 gives 0.5. The last frame can
        // overshoot 1 slightly, and full must not be zero.
        colour.a = charge / full;
        glow->color = colour;
    }
    return charge >= full;
}

bool HeroSwordWeaponScript::ChargeStep(bool showGlow) {
    return Charge(charge, lastPosition, transform().position(), chargeMoveSqrLimit, FullCharge(),
                  showGlow ? chargeSprite.Get() : nullptr);
}

void HeroSwordWeaponScript::OnDragMoved() {
    // Returning before the base call leaves out the inherited drag handling as well as the
    // charging, so a spin under way cannot start another.
    if (isSpinning) return;
    SwordActionMeleeWeaponScript::OnDragMoved();
    if (ChargeStep(true)) DoSpinAttack();
}

void HeroSwordWeaponScript::DoSpinAttack() {
    engine::Log::Info("Sword spin attack");
    // Set here and not in SetSpinning(true), so it already holds when the coroutine starts;
    // SetSpinning(false) clears it. The string below is the name registered in Reflect.
    isSpinning = true;
    charge = 0.0f;
    StartCoroutine("spinAttackEnum", spinTime);
}

void HeroSwordWeaponScript::SetSpinning(bool spinning) {
    auto* body = GetComponent<engine::Rigidbody>();
    if (body != nullptr) {
        body->constraints = static_cast<engine::RigidbodyConstraints>(spinning ? kFreeConstraints : kHeldConstraints);
    }
    if (auto* collider = GetComponent<engine::Collider>()) collider->isTrigger = spinning;
    if (!spinning) {
        isSpinning = false;
        charge = 0.0f;
    }
}

// With the default one second, each of the 12 steps lasts about 0.083 s and the sound plays at
// steps 0, 3, 6 and 9. The turn back to upright takes one step more, so the whole attack lasts
// about 1.083 s.
engine::Coroutine HeroSwordWeaponScript::spinAttackEnum(float length) {
    SetSpinning(true);
    const float step = length / static_cast<float>(kSpinSteps);
    for (int i = 0; i < kSpinSteps; ++i) {
        if (i % 3 == 0 && spinSound) OrloTool::PlaySound(spinSound.shared(), transform().position());
        if (auto* body = GetComponent<engine::Rigidbody>()) body->AddTorque(engine::Vector3::forward * kSpinTorque);
        co_await engine::WaitForSeconds(step);
    }
    OrloTool::RotateTo(gameObject(), engine::Vector3::zero, step);
    // Waits exactly as long as the turn back takes, so the sword is upright before its constraints
    // return and its collider becomes solid.
    co_await engine::WaitForSeconds(step);
    SetSpinning(false);
}

bool HeroSwordWeaponScript::TriggerHit(engine::Collider& other) {
    const auto* own = GetComponent<engine::Collider>();
    // Outside a spin the sword's collider is solid and its hits belong to OnCollisionEnter, so
    // they are turned away here and not counted twice.
    if (own == nullptr || !own->isTrigger || isHitCoolingDown) return false;
    engine::GameObject& part = other.gameObject();
    if (!part.CompareTag(OrloConst::bossTag)) return false;
    SendBossDamage(part.GetComponent<BodyPart>());
    DoExplosion(explosionPrefabsOnBoss[static_cast<std::size_t>(weaponLevelInInt())].Get(), explosionForce,
                explosionTorque, explosionRadius, explosionUpwardsModifier, transform().position());
    PlayClipSet(bossHitSound, transform().position(), soundVolume);
    return true;
}

void HeroSwordWeaponScript::OnTriggerEnter(engine::Collider& other) {
    if (TriggerHit(other)) CountBloodHit();
}

void HeroSwordWeaponScript::OnCollisionEnter(const engine::Collision& contact) {
    const engine::GameObject* other = contact.gameObject.Get();
    // Tested before the base handler runs, because that handler may start the cool-down this
    // condition reads. The speed is the sword's own, so a boss part running into a resting sword
    // draws no blood.
    if (!isHitCoolingDown && other != nullptr && other->CompareTag(OrloConst::bossTag) && OwnSqrSpeed() >= bossHitSqrSpeed) {
        CountBloodHit();
    }
    MeleeWeaponScript::OnCollisionEnter(contact);
}

// The third and sixth hits do not reset the count, only the tenth does, so ten hits add between
// one and three stages. On the sixth hit a random value of 0.25 gives roll 25 and adds blood,
// while 0.45 gives 45 and does not.
void HeroSwordWeaponScript::CountBloodHit() {
    hitCount += 1;
    const int roll = static_cast<int>(100.0f * engine::Random::value());
    if (hitCount >= 10) {
        hitCount = 0;
        AddBlood();
    } else if ((hitCount == 6 && roll < 30) || (hitCount == 3 && roll < 10)) {
        AddBlood();
    }
}

void HeroSwordWeaponScript::AddBlood() {
    if (GameModel::IsNoBlood()) return;
    engine::GameObject* blood = BladeBlood::AddStage(transform(), bloodPrefab.Get(), -0.01f, bloodStage);
    if (blood == nullptr) return;
    BladeBlood::Show(*blood, bloodSpriteName + std::string(MacheteWeaponScript::BloodSuffix(bloodStage)));
}

void HeroSwordWeaponScript::bossDeathHandler(bool, BossID, WeaponID weapon, engine::Ref<BodyPart>) {
    // Three things must hold together: the rated edition, this weapon as the cause, and a spin
    // still running when the event arrives. The limb is taken from the scene's current boss, not
    // looked up from the event's boss argument.
    if (!GameModel::IsRatedR() || weapon != weaponID || !isSpinning) return;
    if (BossScript* boss = PlayScene::CurrentBoss()) boss->SeverBossLimb(BodyPartType::Head, true);
}

}  // namespace game
