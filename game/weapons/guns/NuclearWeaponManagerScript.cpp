/*
 * Turns one held touch into an aiming phase and a delayed bomb. Began starts the cool-down and the
 * crosshair, Moved launches once the crosshair's aimTime is past the threshold, and other touch
 * types end the aiming unless a launch is under way. ExecuteLaunch then waits, has CreateNuke make
 * the bomb, and holds readyToLaunch down until the relaunch delay is over.
 */
#include "game/weapons/guns/NuclearWeaponManagerScript.h"

#include "engine/base/Log.h"
#include "engine/base/Quaternion.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "game/boss/BossScript.h"
#include "game/play/PlayScene.h"
#include "game/play/WeaponManagerHandler.h"
#include "game/play/WeaponScript.h"
#include "game/toolkit/OrloTool.h"
#include "game/weapons/guns/GunWeaponManager.h"
#include "game/weapons/guns/NukeAimScript.h"

namespace game {

using engine::Vector3;

namespace {
constexpr float kBeepVolume = 0.4f;

// Null without a current boss, and each caller has its own way out: Began gives up, Moved plays
// its sounds at the touch point, and CreateNuke drops the bomb at x = 0.
engine::Transform* BossHead() {
    BossScript* boss = PlayScene::CurrentBoss();
    return boss != nullptr ? boss->headTransform() : nullptr;
}
}  // namespace

void NuclearWeaponManagerScript::Reflect(engine::TypeBuilder<NuclearWeaponManagerScript>& type) {
    type.Field("nukeAim", &NuclearWeaponManagerScript::nukeAim)
        .Field("launchSound", &NuclearWeaponManagerScript::launchSound)
        .Field("launchSound2", &NuclearWeaponManagerScript::launchSound2)
        .Field("aimStartSound", &NuclearWeaponManagerScript::aimStartSound)
        .Field("aimBeepSound", &NuclearWeaponManagerScript::aimBeepSound)
        .Field("launchSound2Volume", &NuclearWeaponManagerScript::launchSound2Volume)
        .Field("nukeHeight", &NuclearWeaponManagerScript::nukeHeight)
        .Field("aimTimeToLaunch", &NuclearWeaponManagerScript::aimTimeToLaunch)
        .Field("launchDelay", &NuclearWeaponManagerScript::launchDelay)
        .Field("relaunchDelay", &NuclearWeaponManagerScript::relaunchDelay)
        .Field("touchBeginCooldown", &NuclearWeaponManagerScript::touchBeginCooldown);
}

void NuclearWeaponManagerScript::WeaponManagerAction(engine::GameObject*, const Vector3&, const Vector3& current,
                                                     TouchType type) {
    const PlayScene* scene = PlayScene::instance.Get();
    // Only x follows the camera; the manager keeps its own height and depth.
    if (scene != nullptr && scene->mainCamera) {
        Vector3 at = transform().position();
        at.x = scene->mainCamera->transform().position().x;
        transform().SetPosition(at);
    }
    if (type == TouchType::Began) {
        if (touchCoolingDown || !readyToLaunch) return;
        // The cool-down starts before the head is looked up, so a touch that finds no boss uses it
        // up as well.
        StartCoroutine(StartTouchBeginCoolDown());
        engine::Transform* head = BossHead();
        if (head == nullptr) {
            engine::Log::Info("Nuclear strike: no boss head to aim at");
            return;
        }
        if (aimStartSound) OrloTool::PlaySound(aimStartSound.shared(), head->position());
        StartCoroutine(PlayAimingSoundSoon(head->position()));
        if (nukeAim) nukeAim->StartAiming(head);
    } else if (type == TouchType::Moved) {
        // aimTime stops rising at the crosshair's fullAimTime (3.5 by default), so aimTimeToLaunch
        // must stay below that or no touch could ever launch. ExecuteLaunch clears readyToLaunch,
        // which turns away later Moved events of the same touch.
        if (!readyToLaunch || !nukeAim || nukeAim->aimTime <= aimTimeToLaunch) return;
        engine::Transform* head = BossHead();
        const Vector3 target = head != nullptr ? head->position() : current;
        if (launchSound2) OrloTool::PlaySound(launchSound2.shared(), target, launchSound2Volume);
        if (launchSound) OrloTool::PlaySound(launchSound.shared(), target);
        LaunchNuke();
    } else if (!launching && nukeAim) {
        nukeAim->StopAiming();
    }
}

engine::Coroutine NuclearWeaponManagerScript::StartTouchBeginCoolDown() {
    touchCoolingDown = true;
    co_await engine::WaitForSeconds(touchBeginCooldown);
    touchCoolingDown = false;
}

// The beeps are due 0.5 and 1.3 seconds after the touch, since the waits add up. Each one tests
// the aiming again, so a finger lifted at 1 second gets the first beep but not the second. The
// position is a copy from the start of the touch and does not follow the head.
engine::Coroutine NuclearWeaponManagerScript::PlayAimingSoundSoon(Vector3 position) {
    for (const float wait : {0.5f, 0.8f}) {
        co_await engine::WaitForSeconds(wait);
        if (readyToLaunch && nukeAim && nukeAim->aiming && aimBeepSound) {
            OrloTool::PlaySound(aimBeepSound.shared(), position, kBeepVolume);
        }
    }
}

void NuclearWeaponManagerScript::LaunchNuke() { StartCoroutine(ExecuteLaunch()); }

// With the default delays the bomb appears at 2 seconds, the crosshair lets go at 2.5 and the next
// launch is allowed at 12. launching covers only the wait for the bomb, while readyToLaunch stays
// false for the whole span.
engine::Coroutine NuclearWeaponManagerScript::ExecuteLaunch() {
    launching = true;
    readyToLaunch = false;
    co_await engine::WaitForSeconds(launchDelay);
    CreateNuke();
    launching = false;
    if (nukeAim) StartCoroutine(nukeAim->StopAimingSoon(0.5f));
    co_await engine::WaitForSeconds(relaunchDelay);
    engine::Log::Info("Nuclear strike ready again");
    readyToLaunch = true;
}

void NuclearWeaponManagerScript::CreateNuke() {
    engine::Transform* head = BossHead();
    // The head is looked up again after the delay, so the bomb comes down where the boss is now,
    // not where it was aimed at.
    const Vector3 at{head != nullptr ? head->position().x : 0.0f, nukeHeight, 0.0f};
    engine::GameObject* made = WeaponManagerHandler::InstantiateWeapon(weaponPrefab.Get());
    WeaponScript* bomb = made != nullptr ? made->GetComponent<WeaponScript>() : nullptr;
    if (bomb == nullptr) return;
    bomb->InitWeaponScript(&gameObject(), at, weaponLevel);
    bomb->transform().SetRotation(GunWeaponManager::TurnAboutZ({0.0f, -1.0f, 0.0f}, {0.0f, 0.0f, -1.0f}));
}

}  // namespace game
