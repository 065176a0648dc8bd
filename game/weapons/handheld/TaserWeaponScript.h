#pragma once
// The taser: held and hitting the boss fast enough it hurts him and makes him shake with
// electricity (more often upgraded) or twitch. It never severs and adds no blood.
#include "game/weapons/handheld/PointTowardsBossActionMeleeWeapon.h"

namespace game {

class TaserWeaponScript : public PointTowardsBossActionMeleeWeapon {
    BRAKKEL_COMPONENT(TaserWeaponScript, PointTowardsBossActionMeleeWeapon)
public:
    static void Reflect(engine::TypeBuilder<TaserWeaponScript>&) {}

    void OnCollisionEnter(const engine::Collision& contact) override;

    /// Whether a roll of 1 to 99 electrifies the boss at LEVEL (else he twitches).
    static bool Electrifies(int roll, int level) { return roll < 15 * (level + 1); }
};

}  // namespace game
