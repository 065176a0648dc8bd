#pragma once
// The homing missiles: every firing touch sends up to three missiles side by side, as many as
// there are free places under the live cap, pushed off away from a point between the boss's
// body and head and spread by the swipe; the missiles home by themselves.
#include "engine/core/TypeRegistry.h"
#include "game/play/WeaponManager.h"

namespace game {

class HomingMissileWeaponManager : public WeaponManager {
    BRAKKEL_COMPONENT(HomingMissileWeaponManager, WeaponManager)
public:
    static constexpr int kMaxVolley = 3;
    static constexpr float kSpacing = 0.2f;

    static void Reflect(engine::TypeBuilder<HomingMissileWeaponManager>&) {}

    WeaponScript* CreateWeapon(engine::GameObject* touched, const engine::Vector3& start, const engine::Vector3& current,
                               float force, TouchType type) override;
    void LaunchWeapon(WeaponScript* missile, const engine::Vector3& launch, float force, bool fixedForce) override;

    /// Missiles a touch sends with LIVE of CAP out (0 when full).
    static int VolleySize(int cap, int live);
};

}  // namespace game
