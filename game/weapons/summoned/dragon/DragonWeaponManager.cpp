/*
 * Sends a dragon when the weapon is chosen and passes touches on to it while it lives. The vehicle
 * reference is the only state: once the dragon is destroyed it reads as empty, and the next touch
 * or reselection sends another.
 */
#include "game/weapons/summoned/dragon/DragonWeaponManager.h"

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "game/play/WeaponManagerHandler.h"
#include "game/weapons/summoned/dragon/DragonScript.h"

namespace game {

void DragonWeaponManager::InitWeaponManager(WeaponID id) {
    WeaponManager::InitWeaponManager(id);
    SendDragon();
}

void DragonWeaponManager::SendDragon() {
    vehicle = WeaponManagerHandler::InstantiateWeapon(weaponPrefab.Get());
    // If no object could be made, vehicle stays empty and the next touch tries again.
    if (auto* dragon = vehicle ? vehicle->GetComponent<WeaponScript>() : nullptr) {
        dragon->InitWeaponScript(engine::Vector3::zero, GetWeaponLevel());
    }
}

void DragonWeaponManager::WeaponManagerAction(engine::GameObject* touched, const engine::Vector3& start,
                                              const engine::Vector3& current, TouchType type) {
    if (!vehicle) {
        engine::Log::Info("The dragon has flown: a new one comes");
        SendDragon();
        // The touch that calls a new dragon is not passed on to it; breathing starts with the next
        // one.
        return;
    }
    if (auto* dragon = vehicle->GetComponent<DragonScript>()) dragon->WeaponAction(touched, start, current, type);
}

void DragonWeaponManager::ReselectWeaponManager() {
    if (!vehicle) InitWeaponManager(weaponID);
}

WeaponScript* DragonWeaponManager::CreateWeapon(engine::GameObject*, const engine::Vector3&, const engine::Vector3&,
                                                float, TouchType) {
    // Touches create no weapon here, since the dragon fires its own bullets.
    return nullptr;
}

void DragonWeaponManager::LaunchWeapon(WeaponScript*, const engine::Vector3&, float, bool) {}

void DragonWeaponManager::DestroyWeaponHandler(WeaponScript* object) {
    if (object != nullptr) object->destroyWeaponEvent.Unsubscribe(this, &WeaponManager::DestroyWeaponHandler);
}

}  // namespace game
