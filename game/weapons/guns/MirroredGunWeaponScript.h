#pragma once
// The mirrored pair's bullet: its first boss hit damages and shoves the struck part toward the
// middle of the stage; no screen blood, bullet hole or sever.
#include "game/weapons/guns/GunWeaponScript.h"

namespace game {

class MirroredGunWeaponScript : public GunWeaponScript {
    BRAKKEL_COMPONENT(MirroredGunWeaponScript, GunWeaponScript)
public:
    static constexpr float kShove = 3.0f;

    static void Reflect(engine::TypeBuilder<MirroredGunWeaponScript>&) {}
    void OnCollisionEnter(const engine::Collision& contact) override;

    /// The x speed a part at X moving at VX is left with: at least kShove toward the middle.
    static float ShovedSpeed(float x, float vx);
};

}  // namespace game
