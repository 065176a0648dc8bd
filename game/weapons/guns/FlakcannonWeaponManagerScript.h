#pragma once
// The spread cannon: a shot is a burst of pellets started one behind the other along the
// muzzle's own axis.
#include <array>
#include "game/weapons/guns/GunWeaponManager.h"

namespace game {

class FlakcannonWeaponManagerScript : public GunWeaponManager {
    BRAKKEL_COMPONENT(FlakcannonWeaponManagerScript, GunWeaponManager)
public:
    std::array<int, 2> pelletsPerShot{0, 0};
    float pelletSpacing = 0.05f;

    static void Reflect(engine::TypeBuilder<FlakcannonWeaponManagerScript>& type) {
        type.Field("pelletsPerShot", &FlakcannonWeaponManagerScript::pelletsPerShot)
            .Field("pelletSpacing", &FlakcannonWeaponManagerScript::pelletSpacing);
    }

    /// One pellet whose start is moved by OFFSET along the muzzle's x axis.
    WeaponScript* CreateWeapon(engine::GameObject* touched, const engine::Vector3& from, const engine::Vector3& to,
                               float force, TouchType type, const engine::Vector3& offset);
    using GunWeaponManager::CreateWeapon;

protected:
    bool FireProjectiles(engine::GameObject* touched, const engine::Vector3& current, TouchType type) override;
};

}  // namespace game
