/*
 * Ties a looping sound to the touch phases around the unchanged firing of GunWeaponManager. Moved
 * events leave the loop alone, so it also runs on through a reload.
 */
#include "game/weapons/guns/FlamethrowerWeaponManager.h"

#include "game/toolkit/AudioRepeatScript.h"

namespace game {

void FlamethrowerWeaponManager::Awake() {
    GunWeaponManager::Awake();
    // A clip already set on the repeater wins; flameClip only fills an empty one.
    if (flameSound && !flameSound->clip && flameClip) flameSound->clip = flameClip.shared();
}

void FlamethrowerWeaponManager::WeaponManagerAction(engine::GameObject* touched, const engine::Vector3& start,
                                                    const engine::Vector3& current, TouchType type) {
    GunWeaponManager::WeaponManagerAction(touched, start, current, type);
    if (!flameSound) return;
    if (type == TouchType::Began) flameSound->StartLoop();
    if (type == TouchType::Ended) flameSound->StopLoop();
}

}  // namespace game
