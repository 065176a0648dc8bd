#pragma once
// The boxer's manager: one figure for as long as the weapon is selected. A touch that begins
// brings it to the finger (the first one makes it, parked), held frames aim it and the end of the
// touch parks it; it goes with the manager.
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/weapons/handheld/SlashWeaponManager.h"

namespace game {

class BGEWeaponScript;

class BGEWeaponManager : public SlashWeaponManager {
    BRAKKEL_COMPONENT(BGEWeaponManager, SlashWeaponManager)
public:
    engine::Ref<BGEWeaponScript> boxer;

    static void Reflect(engine::TypeBuilder<BGEWeaponManager>& type);

    WeaponScript* CreateWeapon(engine::GameObject* touched, const engine::Vector3& start,
                               const engine::Vector3& current, float force, TouchType type) override;
    void WeaponManagerAction(engine::GameObject* touched, const engine::Vector3& start,
                             const engine::Vector3& current, TouchType type) override;
    void OnDestroy() override;
};

}  // namespace game
