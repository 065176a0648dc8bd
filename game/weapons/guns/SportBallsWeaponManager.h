#pragma once
// The sports balls: the launcher throws a random ball at the touch, where it lands spinning; the
// launcher dips after each throw until the aiming moves it again.
#include <vector>
#include "engine/base/Vector3.h"
#include "engine/core/TypeRegistry.h"
#include "game/weapons/guns/FPSWeaponManager.h"

namespace game {

class SportBallsWeaponManager : public FPSWeaponManager {
    BRAKKEL_COMPONENT(SportBallsWeaponManager, FPSWeaponManager)
public:
    static constexpr float kThrowTime = 0.25f;
    static constexpr float kDip = 0.5f;
    static constexpr float kMaxSpin = 10.0f;

    std::vector<engine::Ref<engine::GameObject>> ballPrefabs;
    float ballSpin = 10.0f;
    /// Where the launcher sits after a throw: its first position, a little lower.
    engine::Vector3 thrownPosition;

    static void Reflect(engine::TypeBuilder<SportBallsWeaponManager>& type);

    void Start() override;
    WeaponScript* CreateWeapon(engine::GameObject* touched, const engine::Vector3& start, const engine::Vector3& current,
                               float force, TouchType type) override;
    void LaunchWeapon(WeaponScript* ball, const engine::Vector3& point, float force, bool fixedForce) override;
};

}  // namespace game
