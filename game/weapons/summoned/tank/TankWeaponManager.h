#pragma once
// The tank's manager: it makes one tank when the weapon is chosen and hands it every touch; a
// touch or a reselection after the tank has gone makes a new one. Deselection sends the tank off
// the stage and keeps the manager for the next selection.
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/play/WeaponManager.h"

namespace game {

class TankWeaponManager : public WeaponManager {
    BRAKKEL_COMPONENT(TankWeaponManager, WeaponManager)
public:
    engine::Ref<engine::GameObject> vehicle;

    static void Reflect(engine::TypeBuilder<TankWeaponManager>&) {}

    void InitWeaponManager(WeaponID id) override;
    void WeaponManagerAction(engine::GameObject* touched, const engine::Vector3& start, const engine::Vector3& current,
                             TouchType type) override;
    void DeselectWeaponManager() override;
    void ReselectWeaponManager() override;
    WeaponScript* CreateWeapon(engine::GameObject* touched, const engine::Vector3& start,
                               const engine::Vector3& current, float force, TouchType type) override;
    void LaunchWeapon(WeaponScript* object, const engine::Vector3& drag, float force, bool fixedForce) override;
    void DestroyWeaponHandler(WeaponScript* object) override;
    void Start() override {}
    void Update() override {}
};

}  // namespace game
