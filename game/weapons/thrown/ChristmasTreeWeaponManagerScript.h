#pragma once
// The Christmas tree shoots up from the bottom edge of the screen under the finger: made there,
// never pushed.
#include "engine/core/TypeRegistry.h"
#include "game/play/WeaponManager.h"

namespace game {

class ChristmasTreeWeaponManagerScript : public WeaponManager {
    BRAKKEL_COMPONENT(ChristmasTreeWeaponManagerScript, WeaponManager)
public:
    void LaunchWeapon(WeaponScript* object, const engine::Vector3& drag, float force, bool fixedForce) override;
    WeaponScript* CreateWeapon(engine::GameObject* touched, const engine::Vector3& start,
                               const engine::Vector3& current, float force, TouchType type) override;

    /// The bottom edge of the screen (minus the main camera's orthographic size).
    static float BottomEdge();
};

}  // namespace game
