/*
 * Refills the clip for the current weapon level, restarts the cooldown and sets the reload's
 * animation or sound going.
 */
#include "game/weapons/guns/PumpkinSeedGunWeaponManagerScript.h"

#include "game/weapons/guns/GunRunStats.h"

namespace game {

void PumpkinSeedGunWeaponManagerScript::ReloadGun() {
    const auto level = static_cast<std::size_t>(GetWeaponLevel());
    justReloaded = true;
    bulletsLeft = clipSize[level];
    cooldownTimer = reloadTime[level];
    GunRunStats::RecordReload(weaponID);
    // Both parts are needed for the animations, which run side by side over the full reload time.
    // Otherwise only the sound is started, given half that time: 0.6 s for a 1.2 s reload.
    if (magazine && pumpkinPart) {
        StartCoroutine(executeReloadAnimation(reloadTime[level]));
        StartCoroutine(executeReloadPumpkinAnimation(reloadTime[level]));
    } else {
        StartCoroutine(WaitAndPlayReloadSound(reloadTime[level] / 2.0f));
    }
}

engine::Coroutine PumpkinSeedGunWeaponManagerScript::executeReloadPumpkinAnimation(float time) {
    // The magazine's drop, pushed the other way.
    return DropPart(pumpkinPart, time, -1.0f);
}

}  // namespace game
