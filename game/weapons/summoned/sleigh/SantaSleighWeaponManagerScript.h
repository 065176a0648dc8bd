#pragma once
// Santa's sleigh: it swoops in from beyond the upper corner on the other side of the middle from
// the touch, toward the touch, at the full launch force. Upgraded, half the sleighs carry a waving
// Santa and fly slower.
#include "engine/core/TypeRegistry.h"
#include "game/play/WeaponManager.h"

namespace game {

class SantaSleighWeaponManagerScript : public WeaponManager {
    BRAKKEL_COMPONENT(SantaSleighWeaponManagerScript, WeaponManager)
public:
    float spinTorqueFactor = 0.1f;
    float wavingSlowdown = 1.5f;

    static void Reflect(engine::TypeBuilder<SantaSleighWeaponManagerScript>& type);

    /// The corner a sleigh for a touch at TOUCH_X comes from, the camera's size and aspect given.
    static engine::Vector3 SpawnCorner(float touchX, float orthographicSize, float aspect);

    WeaponScript* CreateWeapon(engine::GameObject* touched, const engine::Vector3& start, const engine::Vector3& current,
                               float force, TouchType type) override;
    void LaunchWeapon(WeaponScript* object, const engine::Vector3& drag, float force, bool fixedForce) override;
};

}  // namespace game
