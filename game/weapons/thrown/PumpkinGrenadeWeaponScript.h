#pragma once
// The pumpkin grenade: as it goes off it throws out five seeds fanned out sideways.
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/play/GrenadeWeaponScript.h"

namespace game {

class PumpkinGrenadeWeaponScript : public GrenadeWeaponScript {
    BRAKKEL_COMPONENT(PumpkinGrenadeWeaponScript, GrenadeWeaponScript)
public:
    static constexpr int kSeedsEachSide = 2;
    static constexpr float kSeedDepth = -0.541f;
    static constexpr float kSeedPushScale = 200.0f;

    engine::Ref<engine::GameObject> seedPrefab;
    float seedForce = 200.0f;

    static void Reflect(engine::TypeBuilder<PumpkinGrenadeWeaponScript>& type);

    void DoExplosionWithDamage(float radius, float force, float upwardsModifier, const engine::Vector3& point) override;
    void SpreadPumpkinSeeds(const engine::Vector3& point);
};

}  // namespace game
