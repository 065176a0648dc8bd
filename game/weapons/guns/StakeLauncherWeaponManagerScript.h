#pragma once
// The stake launcher: a first-person launcher that shows its loaded stake, fires it at whatever
// is under the finger pointing from the launcher toward the touch, and shows the next stake after
// the reload time.
#include <array>
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/weapons/guns/FPSWeaponManager.h"

namespace game {

class StakeLauncherWeaponManagerScript : public FPSWeaponManager {
    BRAKKEL_COMPONENT(StakeLauncherWeaponManagerScript, FPSWeaponManager)
public:
    static constexpr float kShownDepth = -0.1f;
    static constexpr float kHiddenDepth = -100.1f;

    std::array<float, 2> reloadTime{0.0f, 0.0f};
    engine::Ref<engine::GameObject> loadedStake;

    static void Reflect(engine::TypeBuilder<StakeLauncherWeaponManagerScript>& type);

    void Start() override;
    void LaunchWeapon(WeaponScript* stake, const engine::Vector3& point, float force, bool fixedForce) override;
    engine::Coroutine ReturnStake();

private:
    void ShowLoadedStake(float depth);
};

}  // namespace game
