#pragma once
// The hallway's drinking fountain: every tap squirts one jet of water from its spout at the boss's
// torso, fired through a water gun's manager.
#include "game/play/StageObjectScript.h"

namespace game {

class WaterGunWeaponManager;

class HallwayWaterFountainScript : public StageObjectScript {
    BRAKKEL_COMPONENT(HallwayWaterFountainScript, StageObjectScript)
public:
    engine::Ref<engine::Transform> spout;
    engine::Ref<engine::GameObject> waterGun;
    engine::Ref<WaterGunWeaponManager> waterGunManager;

    static void Reflect(engine::TypeBuilder<HallwayWaterFountainScript>& type);

    void Start() override;
    void ClickAction(const engine::Vector3& start, const engine::Vector3& end) override;
    /// Fires one jet at the torso; false when there is no torso or no gun.
    bool NeedToFire();
};

}  // namespace game
