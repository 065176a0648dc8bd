#pragma once
// The blunderbuss's manager: one blunderbuss at a time, made by the first touch it is given; a
// change of the weapon's level removes it, and the next touch makes one at the new level.
#include "game/play/WeaponManager.h"

namespace game {

class BlunderBussWeaponManagerScript : public WeaponManager {
    BRAKKEL_COMPONENT(BlunderBussWeaponManagerScript, WeaponManager)
public:
    engine::Ref<WeaponScript> blunderbuss;

    static void Reflect(engine::TypeBuilder<BlunderBussWeaponManagerScript>&) {}

    void InitWeaponManager(WeaponID id) override;
    void WeaponManagerAction(engine::GameObject* touched, const engine::Vector3& start, const engine::Vector3& current,
                             TouchType type) override;
    void OnDestroy() override;
    void UpdatedWeaponLevelHandlerBlunderbuss(int level);
};

}  // namespace game
