#pragma once
// What the grenades that leave something behind share: the weapon object made at the blast
// point takes over the grenade's destroy listeners (and its place in its manager's count), so
// the manager hears when the object left behind goes, not when the grenade does.
#include "engine/base/Vector3.h"

namespace engine {
class GameObject;
}

namespace game {

class GrenadeWeaponScript;
class WeaponScript;

class SpawningGrenade {
public:
    /// Makes PREFAB (registered by its lifetime) at POINT with GRENADE's level and hands the
    /// grenade's listeners to it; null (logged) for a missing prefab.
    static WeaponScript* Spawn(GrenadeWeaponScript& grenade, engine::GameObject* prefab, const engine::Vector3& point);
    /// The end of a spawning grenade's blast: its own going is reported to nobody; then the
    /// grenade's blast.
    static void Blast(GrenadeWeaponScript& grenade, float radius, float force, float upwardsModifier,
                      const engine::Vector3& point);
};

}  // namespace game
