/*
 * Meters touches through a charge count and a cool-down before the base class sees them.
 */
#include "game/weapons/guns/HammerOfDawnWeaponManager.h"

namespace game {

void HammerOfDawnWeaponManager::Reflect(engine::TypeBuilder<HammerOfDawnWeaponManager>& type) {
    type.Field("chargesByLevel", &HammerOfDawnWeaponManager::chargesByLevel)
        .Field("reloadTime", &HammerOfDawnWeaponManager::reloadTime);
}

// Fills the load from the per-level table, replacing the -1 that would read as spent.
void HammerOfDawnWeaponManager::Start() {
    chargesLeft = chargesByLevel[static_cast<std::size_t>(GetWeaponLevel())];
    WeaponManager::Start();
}

void HammerOfDawnWeaponManager::InitWeaponManager(WeaponID id) {
    WeaponManager::InitWeaponManager(id);
    chargesLeft = chargesByLevel[static_cast<std::size_t>(GetWeaponLevel())];
}

void HammerOfDawnWeaponManager::WeaponManagerAction(engine::GameObject* touched, const engine::Vector3& start,
                                                    const engine::Vector3& current, TouchType type) {
    // Tested before the cool-down, and the refilling event itself launches nothing. With 3
    // charges, three events pass and the fourth refills to 3 and starts the wait, which the next
    // test then enforces.
    if (chargesLeft <= 0) {
        ReloadGun();
        return;
    }
    if (cooldownTimer > 0.0f) return;
    // Spent before the base call, whatever that call makes of the touch.
    chargesLeft -= 1;
    WeaponManager::WeaponManagerAction(touched, start, current, type);
}

void HammerOfDawnWeaponManager::ReloadGun() {
    const auto level = static_cast<std::size_t>(GetWeaponLevel());
    chargesLeft = chargesByLevel[level];
    cooldownTimer = reloadTime[level];
}

}  // namespace game
