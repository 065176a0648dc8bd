#pragma once
// The automatic shotgun: every shot fires several pellets by level, each with its own spread.
#include <array>
#include "game/weapons/guns/GunWeaponManager.h"

namespace game {

class AA12WeaponManagerScript : public GunWeaponManager {
    BRAKKEL_COMPONENT(AA12WeaponManagerScript, GunWeaponManager)
public:
    std::array<int, 2> pelletsPerShot{0, 0};

    static void Reflect(engine::TypeBuilder<AA12WeaponManagerScript>& type) {
        type.Field("pelletsPerShot", &AA12WeaponManagerScript::pelletsPerShot);
    }

protected:
    bool FireProjectiles(engine::GameObject* touched, const engine::Vector3& current, TouchType type) override;
};

}  // namespace game
