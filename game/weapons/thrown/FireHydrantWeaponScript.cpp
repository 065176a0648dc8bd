/*
 * Runs the hydrant from being put down to its pop, and judges beside that whether it balances on
 * the boss. Start stands it upright, keeps the water off and sets up the trigger box's weapon;
 * HydrantPop then throws the cap, turns the water on and arms that weapon. Separately, the first
 * collision decides whether a balance try begins, later collisions can spoil it through
 * stillBalanced, and BalacningOnHead reads the result when the time is up.
 */
#include "game/weapons/thrown/FireHydrantWeaponScript.h"

#include "engine/base/Log.h"
#include "engine/base/Quaternion.h"
#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleEmitter.h"
#include "game/state/GameModel.h"
#include "game/toolkit/AudioRepeatScript.h"
#include "game/toolkit/OrloConst.h"
#include "game/toolkit/OrloTool.h"
#include "game/weapons/thrown/FireHydrantTriggerBoxWeaponScript.h"

namespace game {

void FireHydrantWeaponScript::Reflect(engine::TypeBuilder<FireHydrantWeaponScript>& type) {
    type.Field("waterJets", &FireHydrantWeaponScript::waterJets)
        .Field("cap", &FireHydrantWeaponScript::cap)
        .Field("triggerBox", &FireHydrantWeaponScript::triggerBox)
        .Field("popSound", &FireHydrantWeaponScript::popSound)
        .Coroutine("HydrantPop", &FireHydrantWeaponScript::HydrantPop)
        .Coroutine("BalacningOnHead", &FireHydrantWeaponScript::BalacningOnHead);
}

void FireHydrantWeaponScript::SetJetsEmitting(bool on) {
    for (const auto& jet : waterJets) {
        if (!jet) continue;
        for (auto* emitter : jet->GetComponentsInChildren<engine::ParticleEmitter>()) emitter->emit = on;
    }
}

void FireHydrantWeaponScript::Start() {
    WeaponScript::Start();
    // It stands on its base, cap up and the jet sideways, however it was put down.
    transform().SetRotation(engine::Quaternion::identity);
    // The emitters are silenced here so that no water shows until HydrantPop.
    SetJetsEmitting(false);
    if (triggerBox) {
        if (auto* jet = triggerBox->GetComponent<WeaponScript>()) {
            // Comes after the rotation is reset, so the box's position is taken with the hydrant
            // upright. The jet gets the hydrant's own level, which it uses to pick its hit effect.
            jet->InitWeaponScript(triggerBox->transform().position(), weaponLevelInInt());
        }
    }
    StartCoroutine("HydrantPop");
}

engine::Coroutine FireHydrantWeaponScript::HydrantPop() {
    co_await engine::WaitForSeconds(kPopDelay);
    SetJetsEmitting(true);
    if (engine::GameObject* lid = cap.Get()) {
        // Unparented first, so the cap flies on its own and no longer follows the hydrant.
        lid->transform().SetParent(nullptr);
        if (auto* body = lid->GetComponent<engine::Rigidbody>()) {
            body->isKinematic = false;
            body->useGravity = true;
            // The integer draw: -1 or 0, so the cap flies up or up and to the left.
            const float side = static_cast<float>(engine::Random::Range(-1, 1));
            body->AddForce({side * 100.0f, 500.0f, 0.0f}, engine::ForceMode::Acceleration);
        }
    }
    if (popSound) OrloTool::PlaySound(popSound.shared());
    if (auto* water = GetComponent<AudioRepeatScript>()) water->StartLoop();
    if (triggerBox) {
        if (auto* jet = triggerBox->GetComponent<FireHydrantTriggerBoxWeaponScript>()) {
            // The jet's enterHitReady is false until now, so a part entering the box before the
            // pop is not hurt for it.
            jet->damageOnStay = true;
            jet->enterHitReady = true;
        }
    }
}

void FireHydrantWeaponScript::OnCollisionEnter(const engine::Collision& contact) {
    WeaponScript::OnCollisionEnter(contact);
    const engine::GameObject* other = contact.gameObject.Get();
    if (other == nullptr) return;
    const bool onBoss = other->CompareTag(OrloConst::bossTag);
    // Only the very first contact can start a try: a hydrant that meets the floor before the boss
    // never balances.
    if (firstContact) {
        firstContact = false;
        if (onBoss) {
            balancing = true;
            engine::Log::Debug("Hydrant landed on the boss: balancing");
            StartCoroutine("BalacningOnHead");
        }
    }
    // Nothing sets stillBalanced back to true, so one wrong touch spoils the try for good. The cap
    // is known by its name alone, which must match kExceptedName.
    if (balancing && !onBoss && other->name() != kExceptedName) {
        engine::Log::Debug("Hydrant off balance on " + other->name());
        stillBalanced = false;
    }
}

engine::Coroutine FireHydrantWeaponScript::BalacningOnHead() {
    co_await engine::WaitForSeconds(kBalanceSeconds);
    // Ends the watch before judging. Slipping off him at 4 seconds and reaching the floor at 4.5
    // fails; reaching it at 5.2 no longer counts.
    balancing = false;
    GameModel* model = GameModel::instance.Get();
    if (stillBalanced && model != nullptr) {
        model->objectives.CompleteObjectiveIfShowing(static_cast<ObjectiveID>(kObjectiveBalance));
    } else if (!stillBalanced) {
        engine::Log::Debug("Hydrant did not stay balanced");
    }
}

}  // namespace game
