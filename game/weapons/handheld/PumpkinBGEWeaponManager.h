#pragma once
// The pumpkin boxer's manager: the boxer's manager, keeping only a pumpkin boxer as its figure.
#include "engine/core/TypeRegistry.h"
#include "game/weapons/handheld/BGEWeaponManager.h"

namespace game {

class PumpkinBGEWeaponManager : public BGEWeaponManager {
    BRAKKEL_COMPONENT(PumpkinBGEWeaponManager, BGEWeaponManager)
public:
    static void Reflect(engine::TypeBuilder<PumpkinBGEWeaponManager>& type);

    WeaponScript* CreateWeapon(engine::GameObject* touched, const engine::Vector3& start,
                               const engine::Vector3& current, float force, TouchType type) override;
};

}  // namespace game
