#pragma once
// The nutcracker: a gun that never reloads. Its trigger snaps back by itself half a hold
// interval after each shot, and the loaded nut shows only while the trigger is at rest.
#include "game/weapons/guns/GunWeaponManager.h"

namespace game {

class NutcrackerWeaponManagerScript : public GunWeaponManager {
    BRAKKEL_COMPONENT(NutcrackerWeaponManagerScript, GunWeaponManager)
public:
    engine::Ref<engine::GameObject> loadedNut;

    static void Reflect(engine::TypeBuilder<NutcrackerWeaponManagerScript>& type) {
        type.Field("loadedNut", &NutcrackerWeaponManagerScript::loadedNut);
    }

    void WeaponManagerAction(engine::GameObject* touched, const engine::Vector3& start, const engine::Vector3& current,
                             TouchType type) override;
    void Update() override;
    engine::Coroutine resetTrigger();

private:
    engine::CoroutineHandle reset_;
};

}  // namespace game
