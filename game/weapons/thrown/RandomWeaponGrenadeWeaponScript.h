#pragma once
// A grenade that leaves a random other weapon object where it went off.
#include <vector>
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/play/GrenadeWeaponScript.h"

namespace game {

class RandomWeaponGrenadeWeaponScript : public GrenadeWeaponScript {
    BRAKKEL_COMPONENT(RandomWeaponGrenadeWeaponScript, GrenadeWeaponScript)
public:
    std::vector<engine::Ref<engine::GameObject>> spawnPrefabs{engine::Ref<engine::GameObject>{}};

    static void Reflect(engine::TypeBuilder<RandomWeaponGrenadeWeaponScript>& type);

    void DoExplosionWithDamage(float radius, float force, float upwardsModifier, const engine::Vector3& point) override;
    /// One entry of spawnPrefabs, each equally likely (null for an empty list).
    engine::GameObject* PrefabToSpawn() const;
    WeaponScript* SpawnWeapon(engine::GameObject* prefab, const engine::Vector3& point);
};

}  // namespace game
