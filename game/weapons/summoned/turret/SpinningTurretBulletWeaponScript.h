#pragma once
// The spinning turret's bullet: a gun bullet whose damage and coins come out of its turret's
// budgets (its own values only once the turret has gone). It never drops coins on the floor.
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/weapons/guns/GunWeaponScript.h"

namespace game {

class SpinningTurretWeaponScript;

class SpinningTurretBulletWeaponScript : public GunWeaponScript {
    BRAKKEL_COMPONENT(SpinningTurretBulletWeaponScript, GunWeaponScript)
public:
    engine::Ref<SpinningTurretWeaponScript> turret;

    static void Reflect(engine::TypeBuilder<SpinningTurretBulletWeaponScript>&) {}

    using GunWeaponScript::SendBossDamage;
    void SendBossDamage(BodyPart* part, bool spreadWound) override;
};

}  // namespace game
