#pragma once
// A tesla ball: a gun projectile whose boss hit also makes him twitch with the electric shock.
#include "game/weapons/guns/GunWeaponScript.h"

namespace game {

class TeslaBallWeaponScript : public GunWeaponScript {
    BRAKKEL_COMPONENT(TeslaBallWeaponScript, GunWeaponScript)
public:
    static void Reflect(engine::TypeBuilder<TeslaBallWeaponScript>&) {}
    void OnCollisionEnter(const engine::Collision& contact) override;
};

}  // namespace game
