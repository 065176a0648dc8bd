#pragma once
// The football flies with half a swipe's force and spins the way the swipe goes (a tap spins it
// at random).
#include "engine/core/TypeRegistry.h"
#include "game/play/WeaponManager.h"

namespace game {

class FootBallWeaponManager : public WeaponManager {
    BRAKKEL_COMPONENT(FootBallWeaponManager, WeaponManager)
public:
    static constexpr float kSpinPerSwipe = 10.0f;
    static constexpr float kTapSpin = 3.0f;

    WeaponScript* CreateWeapon(engine::GameObject* touched, const engine::Vector3& start, const engine::Vector3& current,
                               float force, TouchType type) override;
};

}  // namespace game
