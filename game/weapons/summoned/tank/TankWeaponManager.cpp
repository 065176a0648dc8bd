/*
 * Holds a handle to one tank and passes touches on to it, while aiming, ammunition and shells are
 * the tank script's own work. CreateWeapon therefore yields null and LaunchWeapon is empty. The
 * handle is tested before use, and an empty one is the cue to make a new tank.
 */
#include "game/weapons/summoned/tank/TankWeaponManager.h"

#include "engine/core/GameObject.h"
#include "game/play/WeaponManagerHandler.h"
#include "game/weapons/summoned/tank/TankWeaponScript.h"

namespace game {

void TankWeaponManager::InitWeaponManager(WeaponID id) {
    WeaponManager::InitWeaponManager(id);
    vehicle = WeaponManagerHandler::InstantiateWeapon(weaponPrefab.Get());
    if (auto* script = vehicle ? vehicle->GetComponent<WeaponScript>() : nullptr) {
        script->InitWeaponScript(engine::Vector3::zero, GetWeaponLevel());
    }
}

void TankWeaponManager::WeaponManagerAction(engine::GameObject* touched, const engine::Vector3& start,
                                            const engine::Vector3& current, TouchType type) {
    // A touch that finds no tank only makes one and is not passed on, so the new tank starts to
    // aim and drive in at the next touch.
    if (!vehicle) {
        InitWeaponManager(weaponID);
        return;
    }
    if (auto* tank = vehicle->GetComponent<TankWeaponScript>()) tank->WeaponAction(touched, start, current, type);
}

void TankWeaponManager::DeselectWeaponManager() {
    if (auto* tank = vehicle ? vehicle->GetComponent<TankWeaponScript>() : nullptr) tank->moveOutOfPosition();
}

// A tank that is still there is kept as it is, with the ammunition and side it has.
void TankWeaponManager::ReselectWeaponManager() {
    if (!vehicle) InitWeaponManager(weaponID);
}

WeaponScript* TankWeaponManager::CreateWeapon(engine::GameObject*, const engine::Vector3&, const engine::Vector3&,
                                              float, TouchType) {
    return nullptr;
}

void TankWeaponManager::LaunchWeapon(WeaponScript*, const engine::Vector3&, float, bool) {}

void TankWeaponManager::DestroyWeaponHandler(WeaponScript* object) {
    if (object != nullptr) object->destroyWeaponEvent.Unsubscribe(this, &WeaponManager::DestroyWeaponHandler);
}

}  // namespace game
