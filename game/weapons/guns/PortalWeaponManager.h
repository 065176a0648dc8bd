#pragma once
// The portal gun: in place of a pump, a six-light charge display fills from 0.3 to 1.0 of the
// reload time after each touch begins, each reload and each shot.
#include <array>
#include "game/weapons/guns/GunWeaponManager.h"

namespace game {

class PortalWeaponManager : public GunWeaponManager {
    BRAKKEL_COMPONENT(PortalWeaponManager, GunWeaponManager)
public:
    static constexpr int kLights = 6;

    std::array<engine::Ref<engine::GameObject>, kLights> chargeLights{};
    ClipRef chargeSound;
    float pumpPartZ = 0.5f;
    bool wasTouching = false;
    bool chargeSoundPlayed = false;

    static void Reflect(engine::TypeBuilder<PortalWeaponManager>& type);

    void Awake() override;
    void WaitAndPump() override;
    int LitCount() const;

private:
    bool reloadSeen_ = false;
    void SetLit(int count);
};

}  // namespace game
