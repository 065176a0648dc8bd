#pragma once
// A water droplet; a special one stains the boss part it hits and tints the whole boss.
#include "engine/base/Color.h"
#include "game/weapons/guns/GunWeaponScript.h"

namespace game {

class WaterGunWeaponManager;

class WaterGunWeaponScript : public GunWeaponScript {
    BRAKKEL_COMPONENT(WaterGunWeaponScript, GunWeaponScript)
public:
    engine::Ref<engine::GameObject> stainPrefab;
    engine::Ref<WaterGunWeaponManager> manager;
    bool isSpecial = false;
    engine::Color bossTint{1.0f, 0.5f, 0.5f, 1.0f};

    static void Reflect(engine::TypeBuilder<WaterGunWeaponScript>& type);
    void OnCollisionEnter(const engine::Collision& contact) override;
};

}  // namespace game
