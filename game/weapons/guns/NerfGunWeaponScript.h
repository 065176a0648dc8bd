#pragma once
// A foam suction dart: it always sticks to walls and props, sticks to the boss only by chance
// (else it bounces off), and drops off when the boss's head moves fast.
#include "game/weapons/guns/ArrowWeaponScript.h"

namespace game {

class NerfGunWeaponScript : public ArrowWeaponScript {
    BRAKKEL_COMPONENT(NerfGunWeaponScript, ArrowWeaponScript)
public:
    float stickChance = 0.0f;
    float knockOffSpeedSquared = 50.0f;
    bool handledHit = false;
    /// The dart has fallen off; it falls once.
    bool dropped = false;

    static void Reflect(engine::TypeBuilder<NerfGunWeaponScript>& type) {
        type.Field("stickChance", &NerfGunWeaponScript::stickChance)
            .Field("knockOffSpeedSquared", &NerfGunWeaponScript::knockOffSpeedSquared);
    }

    void OnCollisionEnter(const engine::Collision& contact) override;
    void Update() override;

private:
    void Drop();
};

}  // namespace game
