/*
 * Keeps the slip lock turning over and delays its own removal after a deselection. The pending
 * removal is a coroutine run by name, so a new banana or a reselection can stop it.
 */
#include "game/weapons/thrown/BananaWeaponManager.h"

#include "engine/core/GameObject.h"

namespace game {

namespace {
constexpr std::string_view kDestroyRoutine = "DestroyWeapon";
}

void BananaWeaponManager::Reflect(engine::TypeBuilder<BananaWeaponManager>& type) {
    type.Coroutine(kDestroyRoutine, &BananaWeaponManager::DestroyWeapon);
}

void BananaWeaponManager::Start() {
    WeaponManager::Start();
    // The flags are static and outlive a manager, so a new one must clear what the last left set.
    slipLocked = false;
    bananaHanging = false;
    StartCoroutine(CanSlip(kSlipUnlockInterval));
}

engine::Coroutine BananaWeaponManager::CanSlip(float interval) {
    while (true) {
        co_await engine::WaitForSeconds(interval);
        // Runs on its own clock, not from the slip: a slip 1.5 seconds into an interval is
        // released after 0.5.
        slipLocked = false;
    }
}

WeaponScript* BananaWeaponManager::CreateWeapon(engine::GameObject* touched, const engine::Vector3& start,
                                                const engine::Vector3& current, float force, TouchType type) {
    WeaponScript* made = WeaponManager::CreateWeapon(touched, start, current, force, type);
    StopCoroutine(kDestroyRoutine);
    return made;
}

void BananaWeaponManager::DeselectWeaponManager() {
    // Stopping first leaves a single countdown, restarted at its full length.
    StopCoroutine(kDestroyRoutine);
    StartCoroutine(kDestroyRoutine, kStayAfterDeselect);
}

void BananaWeaponManager::ReselectWeaponManager() { StopCoroutine(kDestroyRoutine); }

engine::Coroutine BananaWeaponManager::DestroyWeapon(float delay) {
    co_await engine::WaitForSeconds(delay);
    Destroy(&gameObject());
}

}  // namespace game
