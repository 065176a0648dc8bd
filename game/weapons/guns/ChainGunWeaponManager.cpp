/*
 * Shortens the fire interval while the finger stays down and drives the ammunition belt. Update
 * moves holdCooldown between minHoldCooldown and startHoldCooldown, the copy Awake saves before
 * the first change; ReloadGun hides the belt and showBulletsAgain brings it back.
 */
#include "game/weapons/guns/ChainGunWeaponManager.h"

#include "engine/base/Color.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

void ChainGunWeaponManager::Reflect(engine::TypeBuilder<ChainGunWeaponManager>& type) {
    type.Field("minHoldCooldown", &ChainGunWeaponManager::minHoldCooldown)
        .Field("ammoBeltSprite", &ChainGunWeaponManager::ammoBeltSprite)
        .Field("beltFrameNames", &ChainGunWeaponManager::beltFrameNames)
        .Field("rampTime", &ChainGunWeaponManager::rampTime);
}

void ChainGunWeaponManager::Awake() {
    GunWeaponManager::Awake();
    startHoldCooldown = holdCooldown;
}

void ChainGunWeaponManager::Update() {
    GunWeaponManager::Update();
    const auto level = static_cast<std::size_t>(GetWeaponLevel());
    const float now = engine::Time::time();
    if (holdTimer <= 0.0f && isTouching) {
        // The ramp starts when the hold delay ends and again while the clip is full (a reload).
        if (lastHoldTimer > 0.0f || bulletsLeft == clipSize[level]) rampStartTime = now;
        if (rampStartTime + rampTime < now) {
            holdCooldown[level] = minHoldCooldown[level];
        } else {
            // Falls in a straight line from slow to fast: with rampTime 6, a start of 0.2 and a
            // minimum of 0.1, 3 seconds of holding give 0.1 + 0.5 * 0.1 = 0.15.
            holdCooldown[level] = minHoldCooldown[level] +
                                  (1.0f - (now - rampStartTime) / rampTime) * (startHoldCooldown[level] - minHoldCooldown[level]);
        }
    } else {
        rampStartTime = -1.0f;
    }
    // Runs after the ramp so that it wins: a released finger or the last bullet puts the slow
    // interval back.
    if (!isTouching || bulletsLeft <= 1) holdCooldown[level] = startHoldCooldown[level];
    // Stored last, so the next Update can tell that the hold delay has just ended.
    lastHoldTimer = holdTimer;
}

void ChainGunWeaponManager::DoPump(float delay) {
    GunWeaponManager::DoPump(delay);
    engine::SpriteRenderer* belt = ammoBeltSprite.Get();
    if (belt == nullptr) return;
    const std::string& name = beltFrameNames[beltFrame == 0 ? 0 : 1];
    if (!name.empty()) belt->SetSprite(name);
    beltFrame = beltFrame == 0 ? 1 : 0;
}

void ChainGunWeaponManager::ReloadGun() {
    if (engine::SpriteRenderer* belt = ammoBeltSprite.Get()) belt->SetColor({0.0f, 0.0f, 0.0f, 0.0f});
    GunWeaponManager::ReloadGun();
    // A reload of 3 seconds shows the belt after 1.7.
    StartCoroutine(showBulletsAgain(reloadTime[static_cast<std::size_t>(GetWeaponLevel())] - kBeltBackEarly));
}

engine::Coroutine ChainGunWeaponManager::showBulletsAgain(float delay) {
    co_await engine::WaitForSeconds(delay);
    if (engine::SpriteRenderer* belt = ammoBeltSprite.Get()) belt->SetColor(engine::Color::white);
}

}  // namespace game
