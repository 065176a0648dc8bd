#include "game/weapons/handheld/PitchforkWeaponManager.h"

#include "engine/core/GameObject.h"
#include "game/play/WeaponScript.h"

namespace game {

void PitchforkWeaponManager::Reflect(engine::TypeBuilder<PitchforkWeaponManager>& type) {
    type.Field("secondForkPrefab", &PitchforkWeaponManager::secondForkPrefab)
        .Field("thirdForkPrefab", &PitchforkWeaponManager::thirdForkPrefab);
}

WeaponScript* PitchforkWeaponManager::CreateWeapon(engine::GameObject* touched, const engine::Vector3& start,
                                                   const engine::Vector3& current, float force, TouchType) {
    const int cap = maxWeaponCount[static_cast<std::size_t>(GetWeaponLevel())];
    engine::Ref<engine::GameObject>* slot = nullptr;
    engine::GameObject* prefab = nullptr;
    if (!firstFork) {
        slot = &firstFork;
        prefab = weaponPrefab.Get();
    } else if (!secondFork && cap >= 2) {
        slot = &secondFork;
        prefab = secondForkPrefab.Get();
    } else if (!thirdFork && cap >= 3) {
        slot = &thirdFork;
        prefab = thirdForkPrefab.Get();
    }
    if (slot == nullptr) return nullptr;
    // At the cap the oldest fork is evicted; only its own destroy report lowers the live count,
    // so the count never falls below the forks that are still alive.
    engine::GameObject* made = InstantiateWithinCap(prefab);
    *slot = made;
    return AdoptAndLaunch(made, touched, start, current, force);
}

}  // namespace game
