/*
 * Runs a sword that is swung while held and thrown at the boss when released. Start finds the
 * boss's body, works out the throw force and subscribes to boss deaths; OnDragEnd uses the first
 * two, and OnDestroy ends the subscription. A hard enough contact with a boss part, held or
 * flying, may stick the tip, then starts the cool-down, shakes the camera and deals the damage.
 * OnDragMoved bypasses the hero sword's own step, and OnDragEnd calls no base handler, so it
 * clears isDragging itself.
 */
#include "game/weapons/handheld/VikingSwordWeaponScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/RigidbodyConstraints.h"
#include "game/boss/BodyPart.h"
#include "game/boss/BossScript.h"
#include "game/play/PlayScene.h"
#include "game/state/GameModel.h"
#include "game/toolkit/CameraScript.h"
#include "game/toolkit/OrloConst.h"
#include "game/toolkit/OrloTool.h"
#include "game/weapons/handheld/BladeBlood.h"
#include "game/weapons/handheld/MacheteWeaponScript.h"

namespace game {

namespace {
constexpr float kThrowFactor = 8.0f;
}  // namespace

void VikingSwordWeaponScript::Reflect(engine::TypeBuilder<VikingSwordWeaponScript>& type) {
    type.Field("grabSound", &VikingSwordWeaponScript::grabSound)
        .Field("throwSound", &VikingSwordWeaponScript::throwSound)
        .Field("hitSound", &VikingSwordWeaponScript::hitSound)
        .Field("canStab", &VikingSwordWeaponScript::canStab)
        .Field("throwForceBase", &VikingSwordWeaponScript::throwForceBase);
}

void VikingSwordWeaponScript::Start() {
    boss = PlayScene::CurrentBoss();
    HeroSwordWeaponScript::Start();
    turnPSOff();
    // Paired with the Unsubscribe in OnDestroy; without that the event would keep a handler of a
    // destroyed sword.
    BossScript::onBossDeath.Subscribe(this, &VikingSwordWeaponScript::vikingDeathHandler);
    bossBody = boss ? boss->bodyTransform() : nullptr;
    auto* body = GetComponent<engine::Rigidbody>();
    bodyTransform = body != nullptr ? &body->transform() : &transform();
    // Scaling by mass gives heavy and light swords the same push for their weight: a base of 100
    // and a mass of 2 make 1600.
    throwForce = throwForceBase * (body != nullptr ? body->mass : 1.0f) * kThrowFactor;
}

void VikingSwordWeaponScript::OnDestroy() {
    BossScript::onBossDeath.Unsubscribe(this, &VikingSwordWeaponScript::vikingDeathHandler);
    HeroSwordWeaponScript::OnDestroy();
}

void VikingSwordWeaponScript::OnDragBegin() {
    if (BossScript* current = PlayScene::CurrentBoss()) current->PlaySurpriseAction();
    if (grabSound) OrloTool::PlaySound(grabSound.shared(), transform().position());
    HeroSwordWeaponScript::OnDragBegin();
    turnPSOn();
}

void VikingSwordWeaponScript::OnDragMoved() {
    // No charging: the plain swing only.
    SwordActionMeleeWeaponScript::OnDragMoved();
    lastPosition = transform().position();
}

void VikingSwordWeaponScript::OnDragEnd() {
    if (throwSound) OrloTool::PlaySound(throwSound.shared(), transform().position());
    if (auto* body = GetComponent<engine::Rigidbody>()) {
        // The swing's own speed is removed so that the throw heads straight for the body.
        body->SetVelocity(engine::Vector3::zero);
        // The body may have been replaced since the start; aim at whichever body stands now.
        if (!bossBody) {
            if (BossScript* current = PlayScene::CurrentBoss()) bossBody = current->bodyTransform();
        }
        if (bossBody && bodyTransform) {
            const engine::Vector3 toBody = bossBody->position() - bodyTransform->position();
            // A sword exactly on the body has no direction to normalize, so it gets no push.
            if (toBody.sqrMagnitude() > 0.0f) body->AddForce(toBody.normalized() * throwForce, engine::ForceMode::Force);
        }
        body->AddTorque(engine::Vector3::forward * kThrowTorque);
        body->constraints = static_cast<engine::RigidbodyConstraints>(kFreeConstraints);
    }
    isDragging = false;
    turnPSOff();
}

void VikingSwordWeaponScript::OnCollisionEnter(const engine::Collision& contact) {
    // Both sides are squared, which saves a root: a threshold of 9 means a relative speed of 3.
    // Dragging is not asked for, so a thrown sword hits as well.
    if (isHitCoolingDown || contact.relativeVelocity.sqrMagnitude() < bossHitSqrSpeed) return;
    engine::GameObject* other = contact.gameObject.Get();
    if (other == nullptr || !other->CompareTag(OrloConst::bossTag)) return;
    // Held as a Ref because the damage comes before the blast, which must not read a part that has
    // gone by then.
    const engine::Ref<engine::GameObject> part = other;
    if (auto* partBody = other->GetComponent<engine::Rigidbody>();
        canStab && partBody != nullptr && MacheteWeaponScript::HitWithPart(contact, kTipName)) {
        MacheteWeaponScript::Stick(*this, *partBody, canStab);
    }
    // The cool-down and the shake come before the test for the non-hitting part, so a knock with
    // that part is felt and delays the next hit, but does no damage.
    isHitCoolingDown = true;
    StopCoroutine("RunHitCoolDownTimer");
    StartCoroutine("RunHitCoolDownTimer");
    FeelTheHit();
    if (MacheteWeaponScript::HitWithPart(contact, MacheteWeaponScript::kNonHittingPartName)) return;
    SendBossMeleeDamage(contact, IsDragged());
    if (hitSound) OrloTool::PlaySound(hitSound.shared(), transform().position());
    if (part) {
        DoExplosion(explosionPrefabsOnBoss[static_cast<std::size_t>(weaponLevelInInt())].Get(), explosionForce,
                    explosionTorque, explosionRadius, explosionUpwardsModifier, part->transform().position());
    }
    if (BladeBlood::CountHit(hitCount, 1)) AddBlood();
}

void VikingSwordWeaponScript::FeelTheHit() {
    if (hitSound) OrloTool::PlaySound(hitSound.shared(), transform().position());
    PlayScene* scene = PlayScene::instance.Get();
    if (scene == nullptr || !scene->cameraScript) return;
    scene->cameraScript->shakeCamera(kShakeAmount, kShakeDecrease);
    // Runs before this hit's damage is sent, so the blow that kills still finds the boss alive
    // here and can put blood on the screen.
    const BossScript* current = PlayScene::CurrentBoss();
    if (GameModel::IsRatedR() && !GameModel::IsNoBlood() && current != nullptr && !current->IsBossDead()) {
        scene->cameraScript->AddScreenBlood();
    }
}

// Boss deaths by other weapons arrive here too; only one whose weapon matches this sword's
// weaponID, in the rated edition, takes the head.
void VikingSwordWeaponScript::vikingDeathHandler(bool, BossID, WeaponID weapon, engine::Ref<BodyPart>) {
    if (!GameModel::IsRatedR() || weapon != weaponID) return;
    if (BossScript* current = PlayScene::CurrentBoss()) current->SeverBossLimb(BodyPartType::Head, true);
}

}  // namespace game
