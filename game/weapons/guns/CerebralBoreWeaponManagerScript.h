#pragma once
// The cerebral bore's launcher: the loaded picture disappears at each shot and comes back when the
// cooldown has nearly run out.
#include "game/weapons/guns/FPSWeaponManager.h"

namespace game {

class CerebralBoreWeaponManagerScript : public FPSWeaponManager {
    BRAKKEL_COMPONENT(CerebralBoreWeaponManagerScript, FPSWeaponManager)
public:
    /// The loaded picture shows again once the cooldown is down to this.
    static constexpr float kShowLoadedAt = 0.3f;

    bool loadedSpriteHidden = false;

    static void Reflect(engine::TypeBuilder<CerebralBoreWeaponManagerScript>&) {}

    void Update() override;
    void LaunchWeapon(WeaponScript* bore, const engine::Vector3& point, float force, bool fixedForce) override;

private:
    void ShowLoaded(bool shown);
};

}  // namespace game
