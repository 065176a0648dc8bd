/*
 * Turns touches into volleys. WeaponManagerAction stores the touch, decides whether the cooldowns
 * allow a shot and sizes the volley; ShootArrows then creates the arrows one at a time with short
 * random waits. The stored touch is shared with volleys still running, so later touches steer
 * them.
 */
#include "game/weapons/guns/RainArrowsWeaponManager.h"

#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "game/boss/BossScript.h"
#include "game/play/PlayScene.h"

namespace game {

void RainArrowsWeaponManager::Start() {
    WeaponManager::Start();
    cooldownTimer = 0.0f;
    holdTimer = holdDelay;
}

void RainArrowsWeaponManager::WeaponManagerAction(engine::GameObject* touched, const engine::Vector3&,
                                                  const engine::Vector3& current, TouchType type) {
    touchedObject = touched;
    // Stored even when nothing is fired: ShootArrows reads it afresh for each arrow, so a running
    // volley follows the finger.
    touchPoint = current;
    touchType = type;
    shootNow = false;
    const auto level = static_cast<std::size_t>(GetWeaponLevel());
    // A tap needs only the cooldown to be over and restarts the hold delay; a moving finger needs
    // both timers run out. The two cases then set different cooldowns.
    if (type == TouchType::Began && cooldownTimer <= 0.0f) {
        shootNow = true;
        holdTimer = holdDelay;
        cooldownTimer = tapCooldown[level];
    } else if (type == TouchType::Moved && holdTimer <= 0.0f &&
               cooldownTimer <= 0.0f) {
        shootNow = true;
        cooldownTimer = holdCooldown[level];
    }
    if (!shootNow) return;
    const BossScript* boss = PlayScene::CurrentBoss();
    const bool almostBeaten = boss != nullptr && boss->currentHP > 0.0f && boss->currentHP < kAlmostBeaten;
    // Whole-number division: a maximum of 25 gives 2, and one below 10 gives 0.
    volleySize = almostBeaten ? maxWeaponCount[level] : maxWeaponCount[level] / 10;
    StartCoroutine(ShootArrows(almostBeaten));
}

engine::Coroutine RainArrowsWeaponManager::ShootArrows(bool spread) {
    // Above 20 the spacing shrinks so that the furthest offset stays near 1.5: 30 arrows are set
    // 0.05 apart, 60 only 0.025.
    const float spacing = volleySize > 20 ? kSpreadWidth / static_cast<float>(volleySize) : kNarrowSpacing;
    // Copied, because another volley may change volleySize during the waits. The loop includes
    // last, so a size of 2 makes three arrows and 0 still makes one.
    const int last = volleySize;
    for (int i = 0; i <= last; ++i) {
        engine::Vector3 target = touchPoint;
        if (spread) {
            const PlayScene* scene = PlayScene::instance.Get();
            const engine::Vector3 camera =
                scene != nullptr && scene->mainCamera ? scene->mainCamera->transform().position() : engine::Vector3::zero;
            // With a spacing of 0.05 the arrows land at 0, +0.05, -0.10, +0.15 from the camera's
            // x; only z comes from the touch.
            target = {camera.x + SpreadOffset(i, spacing), camera.y, touchPoint.z};
        }
        CreateWeapon(touchedObject.Get(), target, target, 0.0f, touchType);
        co_await engine::WaitForSeconds(engine::Random::Range(0.05f, 0.1f));
    }
}

}  // namespace game
