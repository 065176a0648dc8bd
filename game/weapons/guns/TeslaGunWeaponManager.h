#pragma once
// The tesla gun: bursts of electric balls; its charge light goes dark for a moment whenever the
// gun is ready at a touch event, and comes back with a hum while the finger stays down.
#include "game/weapons/guns/FlakcannonWeaponManagerScript.h"

namespace game {

class TeslaGunWeaponManager : public FlakcannonWeaponManagerScript {
    BRAKKEL_COMPONENT(TeslaGunWeaponManager, FlakcannonWeaponManagerScript)
public:
    static constexpr float kDarkTime = 0.3f;

    engine::Ref<engine::GameObject> chargeIndicator;
    ClipRef rechargeSound;
    bool touching = false;

    static void Reflect(engine::TypeBuilder<TeslaGunWeaponManager>& type) {
        type.Field("chargeIndicator", &TeslaGunWeaponManager::chargeIndicator)
            .Field("rechargeSound", &TeslaGunWeaponManager::rechargeSound);
    }

    void Start() override;
    void WeaponManagerAction(engine::GameObject* touched, const engine::Vector3& start, const engine::Vector3& current,
                             TouchType type) override;
    engine::Coroutine DisableForABit(engine::Ref<engine::GameObject> object);

private:
    engine::CoroutineHandle dark_;
};

}  // namespace game
