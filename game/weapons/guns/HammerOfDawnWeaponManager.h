#pragma once
// The hammer of dawn: every touch event that finds a charge left and the cool-down run out
// spends a charge and goes to the ordinary touch rules, which may call down a bolt; the first
// event that finds the load spent refills it and blocks the touches for the reload time.
#include <array>
#include "engine/core/TypeRegistry.h"
#include "game/play/WeaponManager.h"

namespace game {

class HammerOfDawnWeaponManager : public WeaponManager {
    BRAKKEL_COMPONENT(HammerOfDawnWeaponManager, WeaponManager)
public:
    std::array<int, 2> chargesByLevel{0, 0};
    std::array<float, 2> reloadTime{0.0f, 0.0f};
    int chargesLeft = -1;

    static void Reflect(engine::TypeBuilder<HammerOfDawnWeaponManager>& type);

    void Start() override;
    void InitWeaponManager(WeaponID id) override;
    void WeaponManagerAction(engine::GameObject* touched, const engine::Vector3& start, const engine::Vector3& current,
                             TouchType type) override;
    virtual void ReloadGun();
};

}  // namespace game
