/*
 * Runs the shotgun's touches, its reload and its pump animation. WeaponManagerAction spends shells
 * and starts ReloadGun on an empty clip; the coroutine behind it fills the clip and then clears
 * the reloading flag that blocks fire. A shot and the end of a reload both call DoPump, and
 * WaitAndPump plays the stroke from pumpStartTime and pumpWait.
 */
#include "game/weapons/guns/ShotgunWeaponManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/toolkit/OrloTool.h"
#include "game/weapons/guns/GunRunStats.h"

namespace game {

using engine::Vector3;

void ShotgunWeaponManager::Reflect(engine::TypeBuilder<ShotgunWeaponManager>& type) {
    type.Field("cover", &ShotgunWeaponManager::cover)
        .Field("shellLoadSound", &ShotgunWeaponManager::shellLoadSound)
        .Field("shotSound", &ShotgunWeaponManager::shotSound)
        .Field("shellLoadTime", &ShotgunWeaponManager::shellLoadTime)
        .Field("pelletsPerShot", &ShotgunWeaponManager::pelletsPerShot)
        .Field("reloadEndDelay", &ShotgunWeaponManager::reloadEndDelay);
}

void ShotgunWeaponManager::WeaponManagerAction(engine::GameObject* touched, const Vector3& start,
                                               const Vector3& current, TouchType type) {
    bool fire = HandleTouchPhase(start, current, type);
    if (bulletsLeft < 1 && !reloading) {
        ReloadGun();
        fire = false;
    }
    if (reloading) fire = false;
    if (fire) {
        // One shell pays for the whole spread and is spent even if a pellet cannot be made. The
        // first failure ends the loop and leaves out the pump, sound and kick.
        bulletsLeft -= 1;
        bool made = true;
        for (int i = 0; i < pelletsPerShot && made; ++i) {
            made = CreateWeapon(touched, transform().position(), current, launchForce, type) != nullptr;
        }
        if (made) {
            DoPump(AtLevel(pumpDelay, GetWeaponLevel()));
            if (shotSound) OrloTool::PlaySound(shotSound.shared(), transform().position());
            if (HasData(kickDistance) && HasData(kickTime)) DoKick(current - transform().position());
        }
    }
    if (type == TouchType::Ended) ParkGun();
}

void ShotgunWeaponManager::ReloadGun() {
    justReloaded = true;
    // Set before the coroutine starts, so that the next touch call does not begin a second reload.
    reloading = true;
    GunRunStats::RecordReload(weaponID);
    StartCoroutine(waitAndReloadBullet(reloadTime[static_cast<std::size_t>(GetWeaponLevel())]));
}

void ShotgunWeaponManager::LoadShell() {
    const float load = shellLoadTime[static_cast<std::size_t>(GetWeaponLevel())];
    if (shellLoadSound) OrloTool::PlaySound(shellLoadSound.shared(), transform().position());
    bulletsLeft += 1;
    SetCoverDraw(false);
    // The cover shuts after 0.4 of the load time, before the next shell is due: with a load time
    // of 0.5 it stays open for 0.2 seconds.
    StartCoroutine(closeCover(0.4f * load));
}

engine::Coroutine ShotgunWeaponManager::waitAndReloadBullet(float time) {
    reloading = true;
    // The level is read once, so an upgrade during the reload does not change the clip size being
    // filled. With a time of 1, a clip of 2, a load time of 0.5 and an end delay of 0.1, shells go
    // in at 1.0 and 1.5, the pump is asked for at 2.0 and firing is possible again from 2.1.
    const auto level = static_cast<std::size_t>(GetWeaponLevel());
    // An empty gun waits the reload time for its first shell, then takes one per load time.
    if (bulletsLeft < 1 && bulletsLeft < clipSize[level]) {
        co_await engine::WaitForSeconds(time);
        bulletsLeft = 0;
        LoadShell();
        co_await engine::WaitForSeconds(shellLoadTime[level]);
    }
    while (bulletsLeft < clipSize[level]) {
        LoadShell();
        co_await engine::WaitForSeconds(shellLoadTime[level]);
    }
    DoPump(0.0f);
    if (reloadSound) OrloTool::PlaySound(reloadSound.shared(), transform().position());
    co_await engine::WaitForSeconds(reloadEndDelay);
    reloading = false;
}

engine::Coroutine ShotgunWeaponManager::closeCover(float time) {
    co_await engine::WaitForSeconds(time);
    SetCoverDraw(true);
}

void ShotgunWeaponManager::SetCoverDraw(bool show) {
    if (!cover) return;
    Vector3 local = cover->transform().localPosition();
    local.z = !show ? kCoverHidden : (inFrontOfBoss ? kCoverFront : kCoverBack);
    cover->transform().SetLocalPosition(local);
}

void ShotgunWeaponManager::WaitAndPump() {
    if (pumpStartTime < 0.0f || !pumpTransform) return;
    const float now = engine::Time::time();
    const float d = pumpWait;
    // The stroke begins at s and has two equal halves. With a start of 10, a wait of 0.2 and a
    // stroke of 0.4, the pump moves out from 10.2 to 10.4 and back until 10.6.
    const float s = pumpStartTime + d;
    const float stroke = pumpTime[static_cast<std::size_t>(GetWeaponLevel())];
    const bool hasShells = shellPrefab && shellEjectPoint;
    if (now < s) {
        shellDropped = false;
    } else if (now < s + 0.5f * stroke) {
        if (d != 0.0f) SetCoverDraw(false);
        pumpTransform->SetLocalPosition(Animate(pumpRestPosition, pumpRestPosition + pumpOffset, now - s, 0.5f * stroke));
    } else if (now < s + stroke) {
        // A pump without a wait, such as the one that ends a reload, throws out no shells and
        // leaves the cover alone. This branch can run on many frames, so shellDropped limits it to
        // one shell per stroke.
        ejectShells = d != 0.0f;
        if (hasShells && ejectShells && !shellDropped) {
            PopStationaryBulletShell(shellEjectPoint->position());
            shellDropped = true;
        }
        pumpTransform->SetLocalPosition(
            Animate(pumpRestPosition + pumpOffset, pumpRestPosition, now - (s + 0.5f * stroke), 0.5f * stroke));
    } else {
        if (d != 0.0f) SetCoverDraw(true);
        if (hasShells && ejectShells) PopBulletShell(shellEjectPoint->position());
        pumpTransform->SetLocalPosition(pumpRestPosition);
        // A negative start marks the pump as idle; without it this last branch would run again on
        // later calls and eject another shell each time.
        pumpStartTime = -1.0f;
    }
}

}  // namespace game
