#pragma once
// The rocket vehicle's manager: any touch calls the one vehicle (within the live cap), which then
// drives in by itself; a touch on the vehicle reaches the vehicle.
#include "engine/core/TypeRegistry.h"
#include "game/play/WeaponManager.h"

namespace game {

class MultiRocketWeaponManager : public WeaponManager {
    BRAKKEL_COMPONENT(MultiRocketWeaponManager, WeaponManager)
public:
    static void Reflect(engine::TypeBuilder<MultiRocketWeaponManager>&) {}

    void LaunchWeapon(WeaponScript*, const engine::Vector3&, float, bool) override {}
    void WeaponManagerAction(engine::GameObject* touched, const engine::Vector3& start, const engine::Vector3& current,
                             TouchType type) override;
};

}  // namespace game
