#pragma once
// The Halloween skull's manager: one skull per tap under the base manager's rules.
#include "engine/core/TypeRegistry.h"
#include "game/play/WeaponManager.h"

namespace game {

class HalloweenSkullWeaponManager : public WeaponManager {
    BRAKKEL_COMPONENT(HalloweenSkullWeaponManager, WeaponManager)
public:
    static void Reflect(engine::TypeBuilder<HalloweenSkullWeaponManager>&) {}

    void InitWeaponManager(WeaponID id) override;
    void WeaponManagerAction(engine::GameObject* touched, const engine::Vector3& start, const engine::Vector3& current,
                             TouchType type) override;
};

}  // namespace game
