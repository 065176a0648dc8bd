#pragma once
// The sticky bombs fly in volleys: a swipe throws up to three side by side in a fan, as many as
// the cap leaves room for. At the cap a swipe only evicts the oldest bomb; its going makes room
// for the next swipe.
#include "engine/core/TypeRegistry.h"
#include "game/play/WeaponManager.h"

namespace game {

class StickyBombWeaponManager : public WeaponManager {
    BRAKKEL_COMPONENT(StickyBombWeaponManager, WeaponManager)
public:
    static constexpr int kVolley = 3;
    static constexpr float kSpacing = 0.2f;
    static constexpr float kFanDegrees = -25.0f;

    void LaunchWeapon(WeaponScript* object, const engine::Vector3& drag, float force, bool fixedForce) override;
    WeaponScript* CreateWeapon(engine::GameObject* touched, const engine::Vector3& start, const engine::Vector3& current,
                               float force, TouchType type) override;

    /// How many bombs a swipe throws with LIVE bombs about under CAP (a negative cap is none).
    static int VolleySize(int cap, int live);
};

}  // namespace game
