#pragma once
// The drill's manager: one drill for as long as the weapon is selected. A touch that begins
// brings it to the finger and has it turn afresh toward the head, held frames aim and glide it,
// and the end of the touch parks it.
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/weapons/handheld/SlashWeaponManager.h"

namespace game {

class DrillWeaponScript;

class DrillWeaponManager : public SlashWeaponManager {
    BRAKKEL_COMPONENT(DrillWeaponManager, SlashWeaponManager)
public:
    engine::Ref<DrillWeaponScript> drill;

    static void Reflect(engine::TypeBuilder<DrillWeaponManager>& type);

    void OnDestroy() override;
    WeaponScript* CreateWeapon(engine::GameObject* touched, const engine::Vector3& start,
                               const engine::Vector3& current, float force, TouchType type) override;
    void WeaponManagerAction(engine::GameObject* touched, const engine::Vector3& start,
                             const engine::Vector3& current, TouchType type) override;
};

}  // namespace game
