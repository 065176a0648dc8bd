/*
 * Picks a prefab, makes room when the weapon limit is reached, then creates the weapon and hands
 * it to AdoptAndLaunch. GetPrefab chooses at random or steps through the list with
 * nextPrefabIndex.
 */
#include "game/play/MultiPrefabWeaponManager.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "game/play/WeaponManagerHandler.h"
#include "game/play/WeaponScript.h"

namespace game {

void MultiPrefabWeaponManager::Reflect(engine::TypeBuilder<MultiPrefabWeaponManager>& type) {
    type.Field("prefabs", &MultiPrefabWeaponManager::prefabs)
        .Field("randomPick", &MultiPrefabWeaponManager::randomPick);
}

void MultiPrefabWeaponManager::Start() {
    WeaponManager::Start();
    engine::Log::Info("Multi-prefab weapon manager started with " + std::to_string(prefabs.size()) + " prefabs");
}

engine::GameObject* MultiPrefabWeaponManager::GetPrefab() {
    if (prefabs.empty()) return nullptr;
    const int count = static_cast<int>(prefabs.size());
    if (randomPick) return prefabs[static_cast<std::size_t>(engine::Random::Range(0, count))].Get();
    // The double modulo brings any stored index into range, even a negative one: with 3 prefabs,
    // -1 gives -1, then 2, then 2, and the next turn is 0.
    const int index = ((nextPrefabIndex % count) + count) % count;
    nextPrefabIndex = (index + 1) % count;
    return prefabs[static_cast<std::size_t>(index)].Get();
}

WeaponScript* MultiPrefabWeaponManager::CreateWeapon(engine::GameObject* touched, const engine::Vector3& start,
                                                     const engine::Vector3& current, float force, TouchType) {
    const int cap = maxWeaponCount[static_cast<std::size_t>(GetWeaponLevel())];
    engine::GameObject* prefab = GetPrefab();
    engine::Log::Info("Multi-prefab weapon count: " + std::to_string(weaponCount));
    // At the cap, refuseWhenFull decides: true gives up here, false goes on to evict an old
    // weapon.
    if (!(weaponCount < cap || !refuseWhenFull)) return nullptr;
    const WeaponScript* prefabScript = prefab != nullptr ? prefab->GetComponent<WeaponScript>() : nullptr;
    // Eviction needs the lifetime from the prefab's script, so a prefab without one evicts
    // nothing.
    if (weaponCount >= cap && !refuseWhenFull && prefabScript != nullptr) {
        WeaponManagerHandler::RemoveWeaponGO(weaponID, prefabScript->lifetime);
        // Counted off now; the evicted object's own report then lowers nothing.
        WriteOffOldest();
    }
    engine::GameObject* made = WeaponManagerHandler::InstantiateWeapon(prefab);
    // The instance takes the prefab's exact name, whatever name instantiation gave it.
    if (made != nullptr && prefab != nullptr) made->SetName(prefab->name());
    return AdoptAndLaunch(made, touched, start, current, force);
}

}  // namespace game
