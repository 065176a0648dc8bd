#pragma once
// The shark's manager: every touch that begins brings a new shark onto its route; sharks swim on
// after the weapon is put away.
#include "engine/core/TypeRegistry.h"
#include "game/play/WeaponManager.h"

namespace game {

class SharkWeaponManager : public WeaponManager {
    BRAKKEL_COMPONENT(SharkWeaponManager, WeaponManager)
public:
    static void Reflect(engine::TypeBuilder<SharkWeaponManager>&) {}

    void WeaponManagerAction(engine::GameObject* touched, const engine::Vector3& start, const engine::Vector3& current,
                             TouchType type) override;
    WeaponScript* CreateWeapon(engine::GameObject* touched, const engine::Vector3& start,
                               const engine::Vector3& current, float force, TouchType type) override;
    void LaunchWeapon(WeaponScript* object, const engine::Vector3& drag, float force, bool fixedForce) override;
    void DeselectWeaponManager() override {}
    void ReselectWeaponManager() override;
    void Start() override {}
    void Update() override {}

private:
    void MakeShark(const engine::Vector3& start, const engine::Vector3& current);
};

}  // namespace game
