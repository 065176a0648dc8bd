/*
 * Runs the scythe's hold, charge and spin, with the screen and boss effects around them. Dragging
 * darkens the screen and builds up the charge; a full charge starts the spin coroutine, and
 * letting go clears the charge and brings the light back. isSpinning ties the parts together: it
 * stops aiming and charging during a spin, and the death handler checks it to tell a spin kill
 * from a plain one. The death subscription made in Start is given back in OnDestroy.
 */
#include "game/weapons/handheld/ScytheSwordWeaponScript.h"

#include "engine/base/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/RigidbodyConstraints.h"
#include "game/boss/BossScript.h"
#include "game/play/PlayScene.h"
#include "game/play/WhiteLightScript.h"
#include "game/state/GameModel.h"
#include "game/toolkit/CameraScript.h"
#include "game/toolkit/OrloTool.h"

namespace game {

namespace {
constexpr float kShakeAmount = 0.115f;
constexpr float kShakeDecrease = 0.015f;
constexpr float kDarkenTime = 1.0f;

// Null when there is no scene or the scene has no light, so callers test the result each time.
WhiteLightScript* ScreenLight() {
    PlayScene* scene = PlayScene::instance.Get();
    return scene != nullptr ? scene->whiteLightController.Get() : nullptr;
}
}  // namespace

void ScytheSwordWeaponScript::Reflect(engine::TypeBuilder<ScytheSwordWeaponScript>& type) {
    type.Field("grabSound", &ScytheSwordWeaponScript::grabSound)
        .Field("scytheSpinTime", &ScytheSwordWeaponScript::scytheSpinTime)
        .Coroutine("spinAttackEnumScythe", &ScytheSwordWeaponScript::spinAttackEnumScythe);
}

void ScytheSwordWeaponScript::Start() {
    HeroSwordWeaponScript::Start();
    turnPSOff();
    BossScript::onBossDeath.Subscribe(this, &ScytheSwordWeaponScript::scytheDeathHandler);
    if (BossScript* boss = PlayScene::CurrentBoss()) {
        boss->PlayBossCryAction();
        boss->PlayPossessedAction();
    }
}

void ScytheSwordWeaponScript::OnDestroy() {
    // Start's subscription has to end with the object, or a later boss death would call a handler
    // on a destroyed scythe.
    BossScript::onBossDeath.Unsubscribe(this, &ScytheSwordWeaponScript::scytheDeathHandler);
    HeroSwordWeaponScript::OnDestroy();
}

void ScytheSwordWeaponScript::OnDragBegin() {
    HeroSwordWeaponScript::OnDragBegin();
    if (BossScript* boss = PlayScene::CurrentBoss()) boss->PlayBossCryAction();
    if (PlayScene* scene = PlayScene::instance.Get(); scene != nullptr && scene->cameraScript) {
        scene->cameraScript->shakeCamera(kShakeAmount, kShakeDecrease);
    }
    if (grabSound) OrloTool::PlaySound(grabSound.shared(), transform().position());
    turnPSOn();
}

void ScytheSwordWeaponScript::OnDragMoved() {
    // Done on each move, ahead of the spin test, so the screen stays dark during a spin too.
    if (WhiteLightScript* light = ScreenLight()) {
        light->SetPositionBack();
        light->SetAlpha(kDarkness, kDarkenTime, engine::Color::black);
    }
    if (isSpinning) return;
    // Calls the sword's version directly, past the hero sword's, so that the spin begun from here
    // is the scythe's own.
    SwordActionMeleeWeaponScript::OnDragMoved();
    if (ChargeStep(false)) DoSpinAttackScythe();
}

void ScytheSwordWeaponScript::OnDragEnd() {
    isDragging = false;
    if (auto* body = GetComponent<engine::Rigidbody>()) {
        body->constraints = static_cast<engine::RigidbodyConstraints>(kFreeConstraints);
    }
    // A partial charge is lost on release; a spin already under way is not stopped here and runs
    // to its end.
    charge = 0.0f;
    if (WhiteLightScript* light = ScreenLight()) light->SetAlpha(0.0f, kDarkenTime, engine::Color::grey);
    turnPSOff();
}

void ScytheSwordWeaponScript::DoSpinAttackScythe() {
    // Set before the coroutine starts, so the next drag move returns early and cannot begin a
    // second spin.
    isSpinning = true;
    charge = 0.0f;
    StartCoroutine("spinAttackEnumScythe", scytheSpinTime);
}

engine::Coroutine ScytheSwordWeaponScript::spinAttackEnumScythe(float length) {
    SetSpinning(true);
    for (int i = 0; i < kScytheSpinSteps; ++i) {
        if (i == 0 && spinSound) OrloTool::PlaySound(spinSound.shared(), transform().position());
        // The body is looked up again for each push, because a wait lies between them and it may
        // have gone meanwhile.
        if (auto* body = GetComponent<engine::Rigidbody>()) body->AddTorque(engine::Vector3::forward * kScytheSpinTorque);
        // The wait divides by the inherited kSpinSteps, not by this spin's three steps, so
        // changing kScytheSpinSteps changes how long the spin lasts.
        co_await engine::WaitForSeconds(length / static_cast<float>(kSpinSteps));
    }
    OrloTool::RotateTo(gameObject(), engine::Vector3::zero, length);
    co_await engine::WaitForSeconds(length / 24.0f);
    SetSpinning(false);
}

void ScytheSwordWeaponScript::scytheDeathHandler(bool, BossID, WeaponID weapon, engine::Ref<BodyPart>) {
    // The event comes for any boss death, so the handler acts only on one credited to this
    // weapon's ID, during a spin and in the rated edition.
    if (!GameModel::IsRatedR() || weapon != weaponID || !isSpinning) return;
    BossScript* boss = PlayScene::CurrentBoss();
    if (boss == nullptr) return;
    boss->PlayGettingBuriedAnimation();
    for (BodyPartType part : {BodyPartType::Head, BodyPartType::Body, BodyPartType::RightHand, BodyPartType::LeftFoot}) {
        boss->SeverBossLimb(part, true);
    }
}

}  // namespace game
