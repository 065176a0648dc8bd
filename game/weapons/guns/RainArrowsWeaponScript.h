#pragma once
// An arrow of the rain: it falls from the stage roof, sticks into the boss, the floor and the
// walls, and an arrow stuck in a wall-tagged surface shows its stuck picture.
#include "engine/core/TypeRegistry.h"
#include "game/weapons/guns/ArrowWeaponScript.h"

namespace game {

class RainArrowsWeaponScript : public ArrowWeaponScript {
    BRAKKEL_COMPONENT(RainArrowsWeaponScript, ArrowWeaponScript)
public:
    static constexpr float kFallSpeed = 5.0f;
    static constexpr float kSpawnJitter = 0.4f;

    static void Reflect(engine::TypeBuilder<RainArrowsWeaponScript>&) {}

    void Start() override;
    void OnCollisionEnter(const engine::Collision& contact) override;

    /// Drops the projectile from the roof above where it was placed: the shared start of the
    /// projectiles that fall from the sky.
    void DropFromRoof();
    /// Pins the projectile where the contact touched, raised a little on a wall.
    void SettleAtContact(const engine::Collision& contact);
};

}  // namespace game
