#pragma once
// The fireball spell's manager: a touch makes a spinning cluster at the finger that grows balls
// while the touch is held; the touch's end (or the weapon put away while it is held) lets the
// cluster drain and hurl them.
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/play/WeaponManager.h"

namespace game {

class FireballWeaponManager : public WeaponManager {
    BRAKKEL_COMPONENT(FireballWeaponManager, WeaponManager)
public:
    engine::Ref<engine::GameObject> currentCluster;
    /// Made plainly when the manager does not go through the weapons' registry.
    engine::Ref<engine::GameObject> directPrefab;
    bool isCharging = false;

    static void Reflect(engine::TypeBuilder<FireballWeaponManager>& type);

    void WeaponManagerAction(engine::GameObject* touched, const engine::Vector3& start, const engine::Vector3& current,
                             TouchType type) override;
    WeaponScript* CreateWeapon(engine::GameObject* touched, const engine::Vector3& start, const engine::Vector3& current,
                               float force, TouchType type) override;
    /// A touch still held when the weapon is put away never ends here: the charge ends with it.
    void DeselectWeaponManager() override;

private:
    void SetClusterCharging(bool charging);
    void EndCharge();
};

}  // namespace game
