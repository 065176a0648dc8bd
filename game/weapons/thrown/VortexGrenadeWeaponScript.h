#pragma once
// A grenade that leaves a vortex where it went off.
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/play/GrenadeWeaponScript.h"

namespace game {

class VortexGrenadeWeaponScript : public GrenadeWeaponScript {
    BRAKKEL_COMPONENT(VortexGrenadeWeaponScript, GrenadeWeaponScript)
public:
    engine::Ref<engine::GameObject> vortexPrefab;

    static void Reflect(engine::TypeBuilder<VortexGrenadeWeaponScript>& type);

    void DoExplosionWithDamage(float radius, float force, float upwardsModifier, const engine::Vector3& point) override;
    WeaponScript* SpawnVortex(const engine::Vector3& point);
};

}  // namespace game
