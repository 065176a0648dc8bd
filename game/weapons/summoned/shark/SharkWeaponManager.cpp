/*
 * Launches a shark on each touch that begins, and further ones from a moving finger when the hold
 * timers allow. Both ways go through MakeShark, which calls the base CreateWeapon by its qualified
 * name because the override here returns null.
 */
#include "game/weapons/summoned/shark/SharkWeaponManager.h"

#include "engine/core/GameObject.h"
#include "game/weapons/summoned/shark/SharkWeaponScript.h"

namespace game {

namespace {
constexpr float kSwipeWindow = 1.0f;
}

void SharkWeaponManager::WeaponManagerAction(engine::GameObject*, const engine::Vector3& start,
                                             const engine::Vector3& current, TouchType type) {
    if (type == TouchType::Began) {
        holdTimer = holdDelay;
        holdLaunched = false;
        swipeTimer = kSwipeWindow;
        MakeShark(start, current);
        return;
    }
    if (type != TouchType::Moved) return;
    // Only launches from a held finger wait for the cooldown and start it; a new touch ignores it.
    if (cooldownTimer <= 0.0f && holdTimer < 0.0f && holdLaunchEnabled) {
        holdLaunched = true;
        cooldownTimer = holdCooldown[static_cast<std::size_t>(GetWeaponLevel())];
        MakeShark(start, current);
    }
}

// InitWeaponScript must come before moveIntoPosition: it mirrors the waypoints while they are
// still relative to the camera, and moveIntoPosition then shifts them into the world.
void SharkWeaponManager::MakeShark(const engine::Vector3& start, const engine::Vector3& current) {
    WeaponScript* made = WeaponManager::CreateWeapon(weaponPrefab.Get(), start, current, 0.0f, TouchType::Began);
    auto* shark = dynamic_cast<SharkWeaponScript*>(made);
    if (shark == nullptr) return;
    shark->InitWeaponScript(engine::Vector3::zero, GetWeaponLevel());
    shark->moveIntoPosition();
}

WeaponScript* SharkWeaponManager::CreateWeapon(engine::GameObject*, const engine::Vector3&, const engine::Vector3&,
                                               float, TouchType) {
    return nullptr;
}

void SharkWeaponManager::LaunchWeapon(WeaponScript*, const engine::Vector3&, float, bool) {}

void SharkWeaponManager::ReselectWeaponManager() { InitWeaponManager(weaponID); }

}  // namespace game
