#pragma once
// The pump shotgun: a spread of pellets per shot, a pump after every shot (the chamber cover is
// hidden while it is open and spent shells drop), and a reload shell by shell during which the
// gun cannot fire.
#include <array>
#include "game/weapons/guns/GunWeaponManager.h"

namespace game {

class ShotgunWeaponManager : public GunWeaponManager {
    BRAKKEL_COMPONENT(ShotgunWeaponManager, GunWeaponManager)
public:
    static constexpr float kCoverHidden = 100.0f;
    static constexpr float kCoverFront = -0.55f;
    static constexpr float kCoverBack = -0.49f;

    engine::Ref<engine::GameObject> cover;
    ClipRef shellLoadSound;
    ClipRef shotSound;
    std::array<float, 2> shellLoadTime{0.0f, 0.0f};
    bool reloading = false;
    int pelletsPerShot = 4;
    float reloadEndDelay = 0.1f;
    bool ejectShells = true;
    bool shellDropped = false;

    static void Reflect(engine::TypeBuilder<ShotgunWeaponManager>& type);

    void WeaponManagerAction(engine::GameObject* touched, const engine::Vector3& start, const engine::Vector3& current,
                             TouchType type) override;
    void ReloadGun() override;
    void WaitAndPump() override;

    void SetCoverDraw(bool show);
    engine::Coroutine waitAndReloadBullet(float time);
    engine::Coroutine closeCover(float time);

private:
    /// One shell into the chamber, with the cover open for a moment.
    void LoadShell();
};

}  // namespace game
