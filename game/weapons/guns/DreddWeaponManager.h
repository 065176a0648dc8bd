#pragma once
// The law pistol: the base gun without a pump stroke, with a row of six lights that fill up after
// each touch begins or each reload.
#include <array>
#include "engine/core/Ref.h"
#include "game/weapons/guns/GunWeaponManager.h"

namespace game {

class DreddWeaponManager : public GunWeaponManager {
    BRAKKEL_COMPONENT(DreddWeaponManager, GunWeaponManager)
public:
    static constexpr int kLightCount = 6;

    std::array<engine::Ref<engine::GameObject>, kLightCount> indicatorLights{};
    float pumpPartDepth = 0.5f;
    bool wasTouching = false;

    static void Reflect(engine::TypeBuilder<DreddWeaponManager>& type) {
        type.Field("indicatorLights", &DreddWeaponManager::indicatorLights)
            .Field("pumpPartDepth", &DreddWeaponManager::pumpPartDepth);
    }

    void Awake() override;
    void DoPump(float) override {}
    /// The light display, run every frame by the gun's Update.
    void WaitAndPump() override;

    /// Lights 0 .. count - 1 on, the rest off.
    void ShowLights(int count);
    int LitCount() const;
};

}  // namespace game
