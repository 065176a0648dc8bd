/*
 * Keeps a single tank and passes touches on to its script, which does the aiming, driving and
 * shooting. The tank is made on selection or, if it is gone, by the next touch. An idle timer,
 * reset by the start of a touch, sends it away.
 */
#include "game/weapons/guns/CannonWeaponManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/play/WeaponManagerHandler.h"
#include "game/weapons/guns/CannonWeaponScript.h"

namespace game {

void CannonWeaponManager::InitWeaponManager(WeaponID id) {
    WeaponManager::InitWeaponManager(id);
    if (tank) return;
    tank = WeaponManagerHandler::InstantiateWeapon(weaponPrefab.Get());
    if (auto* script = tank ? tank->GetComponent<WeaponScript>() : nullptr) {
        script->InitWeaponScript(engine::Vector3::zero, GetWeaponLevel());
    }
}

void CannonWeaponManager::WeaponManagerAction(engine::GameObject* touched, const engine::Vector3& start,
                                              const engine::Vector3& current, TouchType type) {
    // Only a new touch wakes the manager after idling out; later events of a touch that was
    // already down are dropped below.
    if (type == TouchType::Began) {
        idleTimer = 0.0f;
        idledOut = false;
    }
    // This touch is spent on making the tank; a later one drives it in.
    if (!tank) {
        InitWeaponManager(weaponID);
        return;
    }
    if (idledOut) return;
    if (auto* script = tank->GetComponent<WeaponScript>()) script->WeaponAction(touched, start, current, type);
}

void CannonWeaponManager::Update() {
    WeaponManager::Update();
    idleTimer += engine::Time::deltaTime();
    if (idleTimer <= idleLimit) return;
    WeaponManagerAction(nullptr, engine::Vector3::zero, engine::Vector3::zero, TouchType::Ended);
    idledOut = true;
    idleTimer = 0.0f;
    DeselectWeaponManager();
}

void CannonWeaponManager::DeselectWeaponManager() {
    if (auto* script = tank ? tank->GetComponent<CannonWeaponScript>() : nullptr) script->moveOutOfPosition();
}

void CannonWeaponManager::ReselectWeaponManager() {
    // Deselecting drives the tank off without destroying it, so a tank that still exists is kept
    // and waits for a touch.
    if (!tank) InitWeaponManager(weaponID);
}

void CannonWeaponManager::DestroyWeaponHandler(WeaponScript* object) {
    if (object != nullptr) object->destroyWeaponEvent.Unsubscribe(this, &WeaponManager::DestroyWeaponHandler);
}

}  // namespace game
