/*
 * On explosion it picks a random prefab, spawns it at the blast point and then hands the blast to
 * SpawningGrenade, which also does the spawning.
 */
#include "game/weapons/thrown/RandomWeaponGrenadeWeaponScript.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "game/weapons/thrown/SpawningGrenade.h"

namespace game {

void RandomWeaponGrenadeWeaponScript::Reflect(engine::TypeBuilder<RandomWeaponGrenadeWeaponScript>& type) {
    type.Field("spawnPrefabs", &RandomWeaponGrenadeWeaponScript::spawnPrefabs);
}

void RandomWeaponGrenadeWeaponScript::DoExplosionWithDamage(float radius, float force, float upwardsModifier,
                                                           const engine::Vector3& point) {
    // A destroyed grenade neither spawns nor blasts again.
    if (isDestroyed) return;
    SpawnWeapon(PrefabToSpawn(), point);
    SpawningGrenade::Blast(*this, radius, force, upwardsModifier, point);
}

// Null can also come from a list that isn't empty: the default list holds one empty reference. The
// result goes to SpawnWeapon unchecked. The integer range excludes its upper bound, so three
// entries give indices 0 to 2.
engine::GameObject* RandomWeaponGrenadeWeaponScript::PrefabToSpawn() const {
    if (spawnPrefabs.empty()) return nullptr;
    // Every entry may come up, the last one too.
    const int index = engine::Random::Range(0, static_cast<int>(spawnPrefabs.size()));
    engine::Log::Debug("Surprise grenade leaves entry " + std::to_string(index));
    return spawnPrefabs[static_cast<std::size_t>(index)].Get();
}

WeaponScript* RandomWeaponGrenadeWeaponScript::SpawnWeapon(engine::GameObject* prefab, const engine::Vector3& point) {
    return SpawningGrenade::Spawn(*this, prefab, point);
}

}  // namespace game
