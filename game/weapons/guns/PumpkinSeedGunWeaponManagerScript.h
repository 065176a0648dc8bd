#pragma once
// The pumpkin-seed gun: a burst of seeds per shot; at a reload its pumpkin is thrown off the gun
// the opposite way to the magazine, and both come back.
#include "game/weapons/guns/FlakcannonWeaponManagerScript.h"

namespace game {

class PumpkinSeedGunWeaponManagerScript : public FlakcannonWeaponManagerScript {
    BRAKKEL_COMPONENT(PumpkinSeedGunWeaponManagerScript, FlakcannonWeaponManagerScript)
public:
    engine::Ref<engine::GameObject> pumpkinPart;

    static void Reflect(engine::TypeBuilder<PumpkinSeedGunWeaponManagerScript>& type) {
        type.Field("pumpkinPart", &PumpkinSeedGunWeaponManagerScript::pumpkinPart);
    }

    void ReloadGun() override;
    engine::Coroutine executeReloadPumpkinAnimation(float time);
};

}  // namespace game
