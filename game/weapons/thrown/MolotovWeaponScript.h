#pragma once
// The molotov: a breakable bottle with a burning wick whose shards burn. While ten shards burn a
// new bottle makes none, which keeps the fire bounded.
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/weapons/thrown/ShardMakerWeaponScript.h"

namespace game {

class MolotovWeaponScript : public ShardMakerWeaponScript {
    BRAKKEL_COMPONENT(MolotovWeaponScript, ShardMakerWeaponScript)
public:
    engine::Ref<engine::GameObject> wickFlamePrefab;
    engine::Ref<engine::GameObject> wickFlame;
    Clips igniteSound;
    float wickHeight = 0.17f;
    engine::Vector3 wickPosition;
    /// Euler angles the bottle takes when its wick is lit.
    engine::Vector3 startRotation;
    int maxBurningShards = 10;

    static void Reflect(engine::TypeBuilder<MolotovWeaponScript>& type);

    void DoExplosion(engine::GameObject* effect, float force, float torque, float radius, float upwardsModifier,
                     const engine::Vector3& point) override;
    using ShardMakerWeaponScript::DoExplosion;
    void Start() override;
};

}  // namespace game
