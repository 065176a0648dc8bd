#pragma once
// The stickers are placed by tapping: each touch that begins (once the cool-down has run out)
// places one sticker at the finger, tilted at random; holds, drags and releases place nothing.
#include "engine/core/TypeRegistry.h"
#include "game/play/WeaponManager.h"

namespace game {

class StickersWeaponManager : public WeaponManager {
    BRAKKEL_COMPONENT(StickersWeaponManager, WeaponManager)
public:
    /// Largest tilt of a placed sticker, in degrees either way.
    float maxTilt = 30.0f;

    static void Reflect(engine::TypeBuilder<StickersWeaponManager>& type);

    void LaunchWeapon(WeaponScript* object, const engine::Vector3& drag, float force, bool fixedForce) override;
    void WeaponManagerAction(engine::GameObject* touched, const engine::Vector3& start, const engine::Vector3& current,
                             TouchType type) override;
};

}  // namespace game
