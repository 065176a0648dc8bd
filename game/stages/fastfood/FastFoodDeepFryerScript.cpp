/*
 * Times how long a dragged boss part stays in the trigger and then runs one fry from start to
 * finish. OnTriggerStay gathers heldTime and calls StartBossFryer, which locks and shrinks the
 * boss and hands over to the FryBoss coroutine; that deals the blows and ends in EndBossFryer,
 * which frees him and sets him flailing. isFrying keeps a second fry from starting meanwhile, and
 * friedBoss_ holds the boss between the steps. Both are cleared together, so OnDestroy can tell
 * whether a boss still needs freeing.
 */
#include "game/stages/fastfood/FastFoodDeepFryerScript.h"

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/ParticleSystem.h"
#include "game/boss/BodyPart.h"
#include "game/play/PlayScene.h"
#include "game/play/StageProps.h"
#include "game/stages/fastfood/FastFoodNames.h"
#include "game/toolkit/DraggableObject.h"
#include "game/toolkit/OrloTool.h"

namespace game {

using engine::Vector3;

namespace {

// Both conditions count: a boss part that merely falls or swings through the basket is ignored
// unless the player is dragging it.
bool IsDraggedBossPart(const engine::Collider& other) {
    if (!stages::IsBossPart(other.gameObject())) return false;
    const auto* drag = other.gameObject().GetComponent<DraggableObject>();
    return drag != nullptr && drag->isBeingDragged;
}

}  // namespace

void FastFoodDeepFryerScript::Reflect(engine::TypeBuilder<FastFoodDeepFryerScript>& type) {
    type.Field("fryPoint", &FastFoodDeepFryerScript::fryPoint)
        .Field("oilEffect", &FastFoodDeepFryerScript::oilEffect)
        .Field("frySound", &FastFoodDeepFryerScript::frySound)
        .Field("doneSound", &FastFoodDeepFryerScript::doneSound)
        .Field("coatingPrefab", &FastFoodDeepFryerScript::coatingPrefab)
        .Field("holdTimeNeeded", &FastFoodDeepFryerScript::holdTimeNeeded)
        .Field("fryDuration", &FastFoodDeepFryerScript::fryDuration)
        .Field("blowDamage", &FastFoodDeepFryerScript::blowDamage)
        .Field("blowCoins", &FastFoodDeepFryerScript::blowCoins);
}

void FastFoodDeepFryerScript::Start() { SetOil(false); }

// The emitter and the particle system are switched separately, so the effect object may carry
// either one or both.
void FastFoodDeepFryerScript::SetOil(bool on) {
    if (!oilEffect) return;
    if (auto* emitter = oilEffect->GetComponent<engine::ParticleEmitter>()) emitter->emit = on;
    if (auto* system = oilEffect->GetComponent<engine::ParticleSystem>()) system->enableEmission = on;
}

// Adds one physics step for each call with a dragged part. During a fry the time still adds up but
// starts nothing, and EndBossFryer sets it back to zero, so the next fry needs a full new hold.
void FastFoodDeepFryerScript::OnTriggerStay(engine::Collider& other) {
    if (!IsDraggedBossPart(other)) return;
    heldTime += engine::Time::fixedDeltaTime();
    // A second is fifty steps of 0.02 s, whose float sum falls a hair short of 1.
    if (heldTime + kHoldSlack >= holdTimeNeeded && !isFrying) {
        heldTime = 0.0f;
        StartBossFryer();
    }
}

void FastFoodDeepFryerScript::OnTriggerExit(engine::Collider& other) {
    if (!IsDraggedBossPart(other)) return;
    heldTime = 0.0f;
    engine::Log::Debug("fryer: a held part left the basket");
}

void FastFoodDeepFryerScript::StartBossFryer() {
    BossScript* boss = PlayScene::CurrentBoss();
    // Without a boss nothing has been changed yet, and as the caller has already cleared heldTime,
    // a new hold is needed before the next attempt.
    if (boss == nullptr) return;
    isFrying = true;
    friedBoss_ = boss;
    boss->LockBoss(true);
    if (fryPoint) boss->transform().SetPosition(fryPoint->transform().position());
    boss->transform().SetLocalScale({kFryScale, kFryScale, kFryScale});
    SetOil(true);
    ++fastfood::tally.fries;
    StageProps::CountHit(gameObject());
    StartCoroutine(FryBoss(fryDuration));
    StageProps::CompleteIfShowing(fastfood::kFryObjective);
}

engine::Coroutine FastFoodDeepFryerScript::FryBoss(float duration) {
    stages::PlayAt(frySound, transform().position());
    if (BossScript* boss = friedBoss_.Get()) boss->changeBossColour(kFryTint, duration);
    for (int i = 0; i < kBlows; ++i) {
        // Fetched anew for each blow, since the boss may go during the wait; the remaining blows
        // are then skipped but the fry still runs to its end.
        BossScript* boss = friedBoss_.Get();
        if (boss != nullptr && boss->head) {
            boss->AttackBoss(blowDamage, blowCoins, static_cast<WoundID>(0), static_cast<WeaponID>(0), boss->head.Get());
        }
        // With the default duration of 1 s the five blows fall at 0, 0.2, 0.4, 0.6 and 0.8 s, and
        // the loop ends at 1 s.
        co_await engine::WaitForSeconds(duration / kBlows);
    }
    if (doneSound) {
        stages::PlayAt(doneSound, transform().position());
        // The boss stays locked in the oil until the closing sound has played out.
        co_await engine::WaitForSeconds(doneSound->length());
    }
    EndBossFryer();
}

void FastFoodDeepFryerScript::EndBossFryer() {
    SetOil(false);
    heldTime = 0.0f;
    BossScript* boss = friedBoss_.Get();
    // The fryer's own state is cleared before the null check, so it can be used again even if the
    // boss has gone.
    friedBoss_ = nullptr;
    isFrying = false;
    if (boss == nullptr) return;
    if (coatingPrefab && boss->body) {
        engine::Transform& body = boss->body->transform();
        engine::GameObject* coat = Instantiate(coatingPrefab.Get(), body.position() + Vector3{0.0f, 0.0f, 0.01f},
                                               engine::Quaternion::identity);
        // Parented to the body so that the coating moves along with him.
        if (coat != nullptr) coat->transform().SetParent(&body);
    }
    boss->UnlockBoss();
    OrloTool::MoveTo(boss->gameObject(), kOutPosition, 0.1f);
    OrloTool::ScaleTo(boss->gameObject(), Vector3::one, 0.3f);
    StartCoroutine(addSpinToBoss(kFlails));
}

// Looks the body up through the scene on each pass, because friedBoss_ is already cleared and the
// scene or body may go between flails.
engine::Coroutine FastFoodDeepFryerScript::addSpinToBoss(int count) {
    for (int i = 0; i < count; ++i) {
        const PlayScene* scene = PlayScene::instance.Get();
        engine::Transform* body = scene != nullptr ? scene->GetBossBodyTransform() : nullptr;
        if (auto* rb = body != nullptr ? body->gameObject().GetComponent<engine::Rigidbody>() : nullptr) {
            rb->AddTorque({0.0f, 0.0f, kFlailTorque}, engine::ForceMode::Force);
            // Each push is turned 155 degrees further than the last: 0, 155, 310, 465 (the same as
            // 105) and 620 (260), which throws him a different way each time.
            const Vector3 push = engine::Quaternion::AngleAxis(kFlailTurn * static_cast<float>(i), Vector3::forward) * Vector3::up;
            rb->AddForce(push * kFlailPush, engine::ForceMode::Acceleration);
        }
        co_await engine::WaitForSeconds(kFlailInterval);
    }
}

// A fry cut off (the stage left while the boss is kept) would leave him locked and shrunk: the
// fryer frees him and gives him his size back when it goes mid-fry.
void FastFoodDeepFryerScript::OnDestroy() {
    BossScript* boss = friedBoss_.Get();
    // After a normal end both fields are already cleared, so nothing is done to a boss who is out
    // of the oil.
    if (!isFrying || boss == nullptr) return;
    friedBoss_ = nullptr;
    isFrying = false;
    boss->UnlockBoss();
    boss->transform().SetLocalScale(Vector3::one);
}

}  // namespace game
