#pragma once
// The claw glove's manager: the slash manager's touches, but its glove is no slash object, so
// it keeps none and every touch that begins makes a new glove, at the finger.
#include "engine/core/TypeRegistry.h"
#include "game/weapons/handheld/SlashWeaponManager.h"

namespace game {

class WolverineClawsWeaponManager : public SlashWeaponManager {
    BRAKKEL_COMPONENT(WolverineClawsWeaponManager, SlashWeaponManager)
public:
    static void Reflect(engine::TypeBuilder<WolverineClawsWeaponManager>&) {}

    WeaponScript* CreateWeapon(engine::GameObject* touched, const engine::Vector3& start,
                               const engine::Vector3& current, float force, TouchType type) override;
};

}  // namespace game
