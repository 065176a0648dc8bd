#pragma once
// An ice cube thrown out of the boss's ice block: it has no collider for its first half second,
// and three times in ten it never gets one back and falls through everything.
#include "engine/core/Coroutine.h"
#include "engine/core/TypeRegistry.h"
#include "game/weapons/thrown/FastFoodIceCubeWeaponScript.h"

namespace game {

class IceBlockCubeWeaponScript : public FastFoodIceCubeWeaponScript {
    BRAKKEL_COMPONENT(IceBlockCubeWeaponScript, FastFoodIceCubeWeaponScript)
public:
    static constexpr float kColliderDelay = 0.5f;
    static constexpr float kColliderBackChance = 0.7f;

    static void Reflect(engine::TypeBuilder<IceBlockCubeWeaponScript>& type);

    void Start() override;
    engine::Coroutine delayCollider();
};

}  // namespace game
