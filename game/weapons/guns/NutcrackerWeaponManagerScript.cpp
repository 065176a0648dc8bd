/*
 * Fires when the base class's touch test allows it, drops the hammer and leaves a coroutine to
 * raise it again, while Update hides the loaded nut for as long as hammerDown is set.
 */
#include "game/weapons/guns/NutcrackerWeaponManagerScript.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace game {

void NutcrackerWeaponManagerScript::WeaponManagerAction(engine::GameObject* touched, const engine::Vector3& start,
                                                        const engine::Vector3& current, TouchType type) {
    // No clip test: the rounds only count down.
    if (HandleTouchPhase(start, current, type)) {
        bulletsLeft -= 1;
        // A shot fired while the hammer is still down must not turn it a second time, or the angle
        // would add up.
        if (hammer && !hammerDown) {
            hammer->transform().Rotate(0.0f, 0.0f, -facing * std::fabs(hammerAngle));
            hammerDown = true;
            StopCoroutine(reset_);
            reset_ = StartCoroutine(resetTrigger());
        }
        if (CreateWeapon(touched, transform().position(), current, launchForce, type) != nullptr) AfterShot(current);
    }
    if (type == TouchType::Ended) ParkGun();
}

engine::Coroutine NutcrackerWeaponManagerScript::resetTrigger() {
    // Half the hold interval of the current level: 0.4 seconds would raise the hammer after 0.2,
    // before the next held shot.
    co_await engine::WaitForSeconds(holdCooldown[static_cast<std::size_t>(GetWeaponLevel())] / 2.0f);
    RaiseHammer();
}

void NutcrackerWeaponManagerScript::Update() {
    GunWeaponManager::Update();
    if (!loadedNut) return;
    const bool show = !hammerDown;
    if (loadedNut->activeSelf() != show) loadedNut->SetActive(show);
}

}  // namespace game
