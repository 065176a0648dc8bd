/*
 * Picks the prefab for each egg and passes it through the capped creation and the shared
 * adopt-and-launch step. Outside the rated R setting no variant is ever drawn.
 */
#include "game/weapons/thrown/EggWeaponManager.h"

#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "game/play/WeaponScript.h"
#include "game/state/GameModel.h"

namespace game {

void EggWeaponManager::Reflect(engine::TypeBuilder<EggWeaponManager>& type) {
    type.Field("firstVariantPrefab", &EggWeaponManager::firstVariantPrefab)
        .Field("firstVariantChance", &EggWeaponManager::firstVariantChance)
        .Field("secondVariantPrefab", &EggWeaponManager::secondVariantPrefab)
        .Field("secondVariantChance", &EggWeaponManager::secondVariantChance);
}

engine::GameObject* EggWeaponManager::PickPrefab() const {
    if (!GameModel::IsRatedR()) return weaponPrefab.Get();
    // Indexes the two-entry chance arrays, so the weapon level must be 0 or 1.
    const auto level = static_cast<std::size_t>(GetWeaponLevel());
    if (firstVariantPrefab && engine::Random::value() < firstVariantChance[level]) return firstVariantPrefab.Get();
    // Drawn only when the first variant was not chosen. At level 1 with both chances 0.1, the
    // second comes in 0.9 * 0.1 = 9% of throws and the plain egg in 81%. An unset variant is
    // skipped.
    if (secondVariantPrefab && engine::Random::value() < secondVariantChance[level]) return secondVariantPrefab.Get();
    return weaponPrefab.Get();
}

WeaponScript* EggWeaponManager::CreateWeapon(engine::GameObject* touched, const engine::Vector3& start,
                                             const engine::Vector3& current, float force, TouchType) {
    return AdoptAndLaunch(InstantiateWithinCap(PickPrefab()), touched, start, current, force);
}

}  // namespace game
