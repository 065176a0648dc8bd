#pragma once
// The spinning turret's manager: places turrets at a tap like the base manager and keeps the two
// budgets their bullets are paid from. Damage and coins gather at a fixed rate while the boss is
// up and are lost while he is knocked out, so however fast a turret spins it hands out no more
// than has gathered (a hit takes at least 1 damage, though).
#include <array>

#include "engine/core/TypeRegistry.h"
#include "game/play/WeaponManager.h"

namespace game {

class SpinningTurretWeaponManager : public WeaponManager {
    BRAKKEL_COMPONENT(SpinningTurretWeaponManager, WeaponManager)
public:
    std::array<float, 2> damageRate{13.0f, 13.0f};
    std::array<float, 2> damageChunk{13.0f, 13.0f};
    std::array<float, 2> coinRate{5.0f, 7.0f};
    std::array<float, 2> coinChunk{10.0f, 15.0f};
    float damagePool = 0.0f;
    float coinPool = 0.0f;

    static void Reflect(engine::TypeBuilder<SpinningTurretWeaponManager>& type);

    WeaponScript* CreateWeapon(engine::GameObject* touched, const engine::Vector3& start,
                               const engine::Vector3& current, float force, TouchType type) override;
    void Update() override;

    /// One bullet hit's share of each budget, taken out of it.
    float getDamage();
    float getCoin();
};

}  // namespace game
