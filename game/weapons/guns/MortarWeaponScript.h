#pragma once
// The mortar: the tank's cycle with a stubby turret that turns as a whole toward the finger, raised
// a little on the flipped side.
#include "engine/core/TypeRegistry.h"
#include "game/weapons/guns/CannonWeaponScript.h"

namespace game {

class MortarWeaponScript : public CannonWeaponScript {
    BRAKKEL_COMPONENT(MortarWeaponScript, CannonWeaponScript)
public:
    static constexpr float kFlippedLift = 0.08f;

    static void Reflect(engine::TypeBuilder<MortarWeaponScript>&) {}

    void switchDirection() override;
};

}  // namespace game
