/*
 * Fires in two stages: a shot makes a disc that rests at the muzzle, and a later touch call throws
 * it. WeaponManagerAction drives both, with heldDisc as the link: CreateWeapon fills it,
 * RotateLauncher keeps the disc on the turning muzzle, and ThrowDisc or the end of the touch
 * empties it. The spin emitter is turned up when a disc is loaded and down when it leaves.
 */
#include "game/weapons/guns/SpinfuserWeaponManagerScript.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleEmitter.h"
#include "game/play/WeaponManagerHandler.h"
#include "game/state/GameModel.h"
#include "game/state/ObjectiveID.h"
#include "game/toolkit/OrloTool.h"
#include "game/weapons/guns/SpinfuserWeaponScript.h"

namespace game {

using engine::Vector3;

void SpinfuserWeaponManagerScript::Reflect(engine::TypeBuilder<SpinfuserWeaponManagerScript>& type) {
    type.Field("launchSound", &SpinfuserWeaponManagerScript::launchSound)
        .Field("spinEmitter", &SpinfuserWeaponManagerScript::spinEmitter);
}

void SpinfuserWeaponManagerScript::Awake() {
    GunWeaponManager::Awake();
    if (spinEmitter) {
        // The range must be read before SetSpin zeroes the emitter, or there would be nothing to
        // restore when a disc is loaded.
        spinMinEmission = spinEmitter->minEmission;
        spinMaxEmission = spinEmitter->maxEmission;
    }
    SetSpin(0.0f, 0.0f);
}

void SpinfuserWeaponManagerScript::SetSpin(float minimum, float maximum) {
    if (!spinEmitter) return;
    spinEmitter->minEmission = minimum;
    spinEmitter->maxEmission = maximum;
}

void SpinfuserWeaponManagerScript::RotateLauncher(const Vector3& direction) {
    GunWeaponManager::RotateLauncher(direction);
    // A zero direction gives no angle to turn to, so the disc keeps its last pose.
    if (direction.sqrMagnitude() == 0.0f || !heldDisc) return;
    heldDisc->transform().SetRotation(TurnAboutZ(direction, {0.0f, 0.0f, 1.0f}));
    heldDisc->transform().SetPosition(MuzzlePosition());
}

// Nothing is launched here and the force goes unused; heldSince starts the spin-up wait that
// WeaponManagerAction checks.
WeaponScript* SpinfuserWeaponManagerScript::CreateWeapon(engine::GameObject* touched, const Vector3& from,
                                                         const Vector3& to, float, TouchType) {
    engine::GameObject* made = WeaponManagerHandler::InstantiateWeapon(weaponPrefab.Get());
    if (made == nullptr) return nullptr;
    auto* disc = made->GetComponent<SpinfuserWeaponScript>();
    if (disc == nullptr) return nullptr;
    disc->InitWeaponScript(touched, MuzzlePosition(), weaponLevel);
    Vector3 v = from - to;
    v.z = 0.0f;
    if (v.sqrMagnitude() > 0.0f) disc->transform().SetRotation(TurnAboutZ(v, {0.0f, 0.0f, 1.0f}));
    disc->held = true;
    SetSpin(spinMinEmission, spinMaxEmission);
    heldDisc = disc;
    heldSince = engine::Time::time();
    return disc;
}

void SpinfuserWeaponManagerScript::ThrowDisc(const Vector3& current) {
    SpinfuserWeaponScript* disc = heldDisc.Get();
    // This points from the touch to the gun, as in CreateWeapon, while the kick below gets the
    // opposite vector. The caller must have made sure that a disc is held.
    Vector3 direction = transform().position() - current;
    direction.z = 0.0f;
    if (auto* body = disc->GetComponent<engine::Rigidbody>()) body->SetVelocity(Vector3::zero);
    LaunchWeapon(disc, direction, launchForce, fixedLaunchForce);
    disc->held = false;
    heldDisc = nullptr;
    if (!spinEmitter) engine::Log::Info("disc launcher: no spin emitter");
    SetSpin(0.0f, 0.0f);
    if (launchSound) OrloTool::PlaySound(launchSound.shared(), transform().position());
    if (SpawnMuzzleFlash(muzzleFlashPrefabs[static_cast<std::size_t>(GetWeaponLevel())].Get(), direction) != nullptr &&
        HasData(kickDistance) && HasData(kickTime)) {
        DoKick(current - transform().position());
    }
}

void SpinfuserWeaponManagerScript::WeaponManagerAction(engine::GameObject* touched, const Vector3& start,
                                                       const Vector3& current, TouchType type) {
    const float now = engine::Time::time();
    if (type == TouchType::Began) {
        missStreakTime = 0.0f;
        lastShotTime = now;
    }
    bool fire = HandleTouchPhase(start, current, type);
    // This runs before the shot below, so the muzzle is free when that shot loads the next disc. A
    // disc loaded at 3.0 goes on the first Moved call after 3.4, even if the clip is empty by
    // then.
    if (type == TouchType::Moved && heldDisc && now > heldSince + kSpinUpTime) ThrowDisc(current);
    if (type == TouchType::Ended) {
        missStreakTime = 0.0f;
        // A disc that has not been thrown by the end of the touch is destroyed, not launched.
        if (SpinfuserWeaponScript* disc = heldDisc.Get()) disc->DestroyWeapon();
        heldDisc = nullptr;
        SetSpin(0.0f, 0.0f);
    }
    if (bulletsLeft < 1) {
        ReloadGun();
        fire = false;
        RaiseHammer();
    }
    if (fire) {
        // The time between shots is added up, and the end of the touch sets it back to zero, so a
        // single touch has to reach the goal: twenty gaps of 0.5 seconds bring the total to 10.
        missStreakTime += now - lastShotTime;
        lastShotTime = now;
        if (missStreakTime >= kStreakToComplete) {
            if (GameModel* model = GameModel::instance.Get()) {
                model->objectives.CompleteObjectiveIfShowing(static_cast<ObjectiveID>(kObjective));
            }
        }
        bulletsLeft -= 1;
        LowerHammer();
        // The pump and the spent shell go with loading the disc; launch sound, muzzle flash and
        // kick wait for ThrowDisc.
        if (CreateWeapon(touched, transform().position(), current, launchForce, type) != nullptr) {
            if (HasData(pumpDelay)) DoPump(AtLevel(pumpDelay, GetWeaponLevel()));
            if (shellPrefab && shellEjectPoint) PopBulletShell(shellEjectPoint->position());
        }
    }
    if (type == TouchType::Ended) ParkGun();
}

}  // namespace game
