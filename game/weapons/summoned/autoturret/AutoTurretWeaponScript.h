#pragma once
// The auto turret: a placed minigun that turns toward the boss's head by itself and fires bursts
// of a full magazine, one bullet at most every fireInterval, with muzzle flash, ejected shells, a
// spinning barrel and a shaking body while it fires; then it rests to reload.
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/play/WeaponScript.h"

namespace game {

class AutoTurretWeaponScript : public WeaponScript {
    BRAKKEL_COMPONENT(AutoTurretWeaponScript, WeaponScript)
public:
    static constexpr float kAimEase = 0.2f;
    static constexpr float kBusyFrameTime = 0.07f;
    static constexpr float kIdleFrameTime = 0.3f;

    engine::Ref<engine::GameObject> turretBase;
    engine::Ref<engine::GameObject> gun;
    engine::Ref<engine::GameObject> muzzle;
    engine::Ref<engine::GameObject> shellEjector;
    engine::Ref<engine::GameObject> barrel;
    std::string turretBaseName = "TurretBase", gunName = "Gun", muzzleName = "Muzzle", shellEjectorName = "ShellEjector",
                barrelName = "SpinBarrel";
    engine::Ref<engine::GameObject> bulletPrefab;
    int magazineSize = 100;
    int ammo = 0;
    float reloadDelay = 2.0f;
    double fireInterval = 0.03;
    double restartDelay = 2.0;
    double effectInterval = 0.2;
    double lastShotTime = 0.0;
    double lastEffectTime = 0.0;
    bool facingRight = false;
    bool isFiring = false;
    float bulletForce = 1000.0f;

    static void Reflect(engine::TypeBuilder<AutoTurretWeaponScript>& type);

    void Start() override;
    void Update() override;
    void OnCollisionEnter(const engine::Collision& contact) override;

    engine::Coroutine MinigunHelper();

private:
    void Aim();
    void Fire();
    void SetFiringLook(bool on);

    bool reloading_ = false;  // a reload is under way: another run of MinigunHelper adds none
};

}  // namespace game
