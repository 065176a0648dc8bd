/*
 * Ties one touch to one charging cluster. Began creates the cluster and starts its charge, Ended
 * or a deselection stops it, and currentCluster links the two. CreateWeapon makes the cluster
 * either through the registry or directly from directPrefab, applying the level's cap in both
 * cases.
 */
#include "game/weapons/summoned/fireball/FireballWeaponManager.h"

#include "engine/core/GameObject.h"
#include "game/play/WeaponManagerHandler.h"
#include "game/weapons/summoned/fireball/FireballCluster.h"

namespace game {

void FireballWeaponManager::Reflect(engine::TypeBuilder<FireballWeaponManager>& type) {
    type.Field("directPrefab", &FireballWeaponManager::directPrefab);
}

void FireballWeaponManager::SetClusterCharging(bool charging) {
    if (!currentCluster) return;
    if (auto* cluster = currentCluster->GetComponent<FireballCluster>()) cluster->setCharge(charging);
}

void FireballWeaponManager::WeaponManagerAction(engine::GameObject* touched, const engine::Vector3& start,
                                                const engine::Vector3& current, TouchType type) {
    // While a charge is running, further touches that begin are ignored, so it keeps its one
    // cluster.
    if (type == TouchType::Began && !isCharging) {
        isCharging = true;
        CreateWeapon(touched, start, current, 0.0f, type);
        SetClusterCharging(true);
    } else if (type == TouchType::Ended) {
        EndCharge();
    }
}

void FireballWeaponManager::EndCharge() {
    isCharging = false;
    SetClusterCharging(false);
    // At the cap the next touch may be refused a cluster; a reference kept here would then set the
    // old one charging again.
    if (weaponCount == maxWeaponCount[static_cast<std::size_t>(GetWeaponLevel())]) currentCluster = nullptr;
}

void FireballWeaponManager::DeselectWeaponManager() {
    if (isCharging) EndCharge();
    WeaponManager::DeselectWeaponManager();
}

WeaponScript* FireballWeaponManager::CreateWeapon(engine::GameObject* touched, const engine::Vector3&,
                                                  const engine::Vector3& current, float, TouchType) {
    const int level = GetWeaponLevel();
    const int cap = maxWeaponCount[static_cast<std::size_t>(level)];
    // A negative cap counts as reached here: a refusing manager with one makes nothing.
    if (refuseWhenFull && (cap < 0 || weaponCount >= cap)) return nullptr;
    engine::GameObject* made = nullptr;
    if (registerWeapons) {
        made = InstantiateWithinCap();
    } else if (directPrefab) {
        // The direct path bypasses InstantiateWithinCap, so it asks for a removal itself before
        // going over the cap. A cap below 1 sets no limit here.
        if (cap >= 1 && weaponCount >= cap) {
            if (const WeaponScript* script = weaponPrefab ? weaponPrefab->GetComponent<WeaponScript>() : nullptr)
                WeaponManagerHandler::RemoveWeaponGO(weaponID, script->lifetime);
        }
        made = engine::Object::Instantiate(directPrefab.Get());
    }
    if (made == nullptr) return nullptr;
    auto* script = made->GetComponent<WeaponScript>();
    // An object without a weapon script leaves currentCluster as it was.
    if (script == nullptr) return nullptr;
    currentCluster = made;
    Adopt(script);
    script->InitWeaponScript(touched, current, static_cast<WeaponLevel>(level));
    return script;
}

}  // namespace game
