#pragma once
// The bag of balls: each tap or swipe tosses one ball, drawn from several, out of a bag at the
// bottom of the screen in a physical arc toward the touch point.
#include <vector>
#include "engine/base/Vector3.h"
#include "game/weapons/guns/FPSWeaponManager.h"

namespace game {

class BagOfBallsWeaponManager : public FPSWeaponManager {
    BRAKKEL_COMPONENT(BagOfBallsWeaponManager, FPSWeaponManager)
public:
    /// The touch point of the newest throw, read by the ball being made.
    inline static engine::Vector3 lastTouchPoint;

    std::vector<engine::Ref<engine::GameObject>> ballPrefabs;

    static void Reflect(engine::TypeBuilder<BagOfBallsWeaponManager>& type) {
        type.Field("ballPrefabs", &BagOfBallsWeaponManager::ballPrefabs);
    }

    WeaponScript* CreateWeapon(engine::GameObject* touched, const engine::Vector3& start, const engine::Vector3& current,
                               float force, TouchType type) override;
};

}  // namespace game
