#pragma once
// The rocket launcher: the loaded rocket shows on the tube and hides when a rocket leaves; after
// every reload but the first a cocking part kicks up and back, a puff of back-blast smoke goes
// off and the rocket shows again half a reload later.
#include <string_view>
#include "game/weapons/guns/GunWeaponManager.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class RPGWeaponManager : public GunWeaponManager {
    BRAKKEL_COMPONENT(RPGWeaponManager, GunWeaponManager)
public:
    static constexpr std::string_view kCockingPartName = "CockingPart";
    static constexpr std::string_view kCockingPartSecondName = "Cocking";
    /// How long a smoke copy lives once played.
    static constexpr float kSmokeLifetime = 2.0f;

    engine::Ref<engine::GameObject> smokeSource;
    engine::Ref<engine::Transform> smokeAnchor;
    engine::Ref<engine::GameObject> cockingPart;
    engine::Ref<engine::SpriteRenderer> loadedRocketSprite;
    bool firstReload = true;

    static void Reflect(engine::TypeBuilder<RPGWeaponManager>& type);

    void Start() override;
    void LaunchWeapon(WeaponScript* projectile, const engine::Vector3& direction, float force,
                      bool fixedForce) override;
    void ReloadGun() override;
    void CockRPG();
    engine::Coroutine CockRPGHelper();
};

}  // namespace game
