#pragma once
// The dragon's manager: choosing the weapon sends one dragon across the stage and every touch
// goes to it; once its flight is over the next touch (or a reselection) sends a new one. Putting
// the weapon away lets the dragon finish its flight.
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/play/WeaponManager.h"

namespace game {

class DragonWeaponManager : public WeaponManager {
    BRAKKEL_COMPONENT(DragonWeaponManager, WeaponManager)
public:
    engine::Ref<engine::GameObject> vehicle;

    static void Reflect(engine::TypeBuilder<DragonWeaponManager>&) {}

    void InitWeaponManager(WeaponID id) override;
    void WeaponManagerAction(engine::GameObject* touched, const engine::Vector3& start, const engine::Vector3& current,
                             TouchType type) override;
    void DeselectWeaponManager() override {}
    void ReselectWeaponManager() override;
    WeaponScript* CreateWeapon(engine::GameObject* touched, const engine::Vector3& start,
                               const engine::Vector3& current, float force, TouchType type) override;
    void LaunchWeapon(WeaponScript* object, const engine::Vector3& drag, float force, bool fixedForce) override;
    void DestroyWeaponHandler(WeaponScript* object) override;
    void Update() override {}

private:
    void SendDragon();
};

}  // namespace game
