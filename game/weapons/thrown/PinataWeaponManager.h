#pragma once
// The pinata's manager: each pinata appears just under the stage roof above the middle of the
// swipe and is pushed along it (a tap throws it toward the boss or upward), without being turned.
#include "engine/core/TypeRegistry.h"
#include "game/play/WeaponManager.h"

namespace game {

class PinataWeaponManager : public WeaponManager {
    BRAKKEL_COMPONENT(PinataWeaponManager, WeaponManager)
public:
    /// A new pinata appears this far under the roof.
    static constexpr float kBelowRoof = 0.4f;

    static void Reflect(engine::TypeBuilder<PinataWeaponManager>& type);

    void LaunchWeapon(WeaponScript* object, const engine::Vector3& drag, float force, bool fixedForce) override;
    WeaponScript* CreateWeapon(engine::GameObject* touched, const engine::Vector3& start, const engine::Vector3& current,
                               float force, TouchType type) override;
    /// Where a swipe from START to CURRENT hangs a pinata under a roof at ROOF_Y.
    static engine::Vector3 SpawnPoint(const engine::Vector3& start, const engine::Vector3& current, float roofY);
};

}  // namespace game
