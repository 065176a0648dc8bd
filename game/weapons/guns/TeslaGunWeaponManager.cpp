/*
 * Adds a charge light to the flak cannon's touch handling. WeaponManagerAction restarts the
 * DisableForABit coroutine when both timers have run out, and that coroutine reads touching after
 * its wait to decide on the sound.
 */
#include "game/weapons/guns/TeslaGunWeaponManager.h"

#include "engine/core/GameObject.h"
#include "game/toolkit/OrloTool.h"

namespace game {

void TeslaGunWeaponManager::Start() {
    WeaponManager::Start();
    if (chargeIndicator) chargeIndicator->SetActive(true);
}

void TeslaGunWeaponManager::WeaponManagerAction(engine::GameObject* touched, const engine::Vector3& start,
                                                const engine::Vector3& current, TouchType type) {
    // The timers are read before the base handles this event. Stopping the previous coroutine
    // keeps an older one from relighting the indicator early.
    if (cooldownTimer <= 0.0f && holdTimer <= 0.0f) {
        StopCoroutine(dark_);
        dark_ = StartCoroutine(DisableForABit(chargeIndicator));
    }
    if (type == TouchType::Began) touching = true;
    FlakcannonWeaponManagerScript::WeaponManagerAction(touched, start, current, type);
    if (type == TouchType::Ended) touching = false;
}

engine::Coroutine TeslaGunWeaponManager::DisableForABit(engine::Ref<engine::GameObject> object) {
    if (object) object->SetActive(false);
    co_await engine::WaitForSeconds(kDarkTime);
    // A finger lifted within the 0.3 s gets the light back without the sound.
    if (touching && rechargeSound) OrloTool::PlaySound(rechargeSound.shared());
    if (object) object->SetActive(true);
}

}  // namespace game
