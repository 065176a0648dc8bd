#pragma once
// The chalk brush launcher: each throw sends a board eraser gliding to the touch point while the
// launcher dips and comes back up.
#include "engine/base/Vector3.h"
#include "game/weapons/guns/FPSWeaponManager.h"

namespace game {

class ChalkBrushWeaponManager : public FPSWeaponManager {
    BRAKKEL_COMPONENT(ChalkBrushWeaponManager, FPSWeaponManager)
public:
    /// How far the launcher dips at a throw.
    static constexpr float kDip = 0.5f;
    /// How long a brush glides to the touch point.
    static constexpr float kGlideTime = 0.5f;

    float spinTorque = 10.0f;
    float recoverTime = 0.5f;
    engine::Vector3 dippedPosition;

    static void Reflect(engine::TypeBuilder<ChalkBrushWeaponManager>& type) {
        type.Field("spinTorque", &ChalkBrushWeaponManager::spinTorque)
            .Field("recoverTime", &ChalkBrushWeaponManager::recoverTime);
    }

    void Start() override;
    WeaponScript* CreateWeapon(engine::GameObject* touched, const engine::Vector3& start, const engine::Vector3& current,
                               float force, TouchType type) override;
    void LaunchWeapon(WeaponScript* brush, const engine::Vector3& point, float force, bool fixedForce) override;
};

}  // namespace game
