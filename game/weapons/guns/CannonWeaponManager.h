#pragma once
// The tank's manager: selecting the weapon makes the one tank, every touch goes to it, and
// deselecting the weapon or leaving it untouched for a long while drives the tank off.
#include "engine/core/Ref.h"
#include "game/play/WeaponManager.h"

namespace game {

class CannonWeaponManager : public WeaponManager {
    BRAKKEL_COMPONENT(CannonWeaponManager, WeaponManager)
public:
    engine::Ref<engine::GameObject> tank;
    float idleLimit = 300.0f;
    float idleTimer = 0.0f;
    bool idledOut = false;

    static void Reflect(engine::TypeBuilder<CannonWeaponManager>& type) {
        type.Field("idleLimit", &CannonWeaponManager::idleLimit);
    }

    void InitWeaponManager(WeaponID id) override;
    void WeaponManagerAction(engine::GameObject* touched, const engine::Vector3& start, const engine::Vector3& current,
                             TouchType type) override;
    void Update() override;
    void DeselectWeaponManager() override;
    void ReselectWeaponManager() override;
    WeaponScript* CreateWeapon(engine::GameObject*, const engine::Vector3&, const engine::Vector3&, float,
                               TouchType) override {
        return nullptr;
    }
    void LaunchWeapon(WeaponScript*, const engine::Vector3&, float, bool) override {}
    void DestroyWeaponHandler(WeaponScript* object) override;
};

}  // namespace game
