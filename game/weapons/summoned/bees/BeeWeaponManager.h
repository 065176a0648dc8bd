#pragma once
// The hive: shown at the finger while a touch lasts, a little toward the boss, and turned to face
// him. Held past the hold delay it lets out one bee per interval from its magazine, ejecting a
// small shell each time and squeezing; an empty magazine reloads at the next touch event.
#include <array>

#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/play/WeaponManager.h"

namespace game {

class BeeWeaponManager : public WeaponManager {
    BRAKKEL_COMPONENT(BeeWeaponManager, WeaponManager)
public:
    /// How far from the finger toward the boss's head the hive hangs.
    static constexpr float kHiveReach = 0.3f;
    static constexpr float kSqueezeTime = 0.1f;
    static constexpr float kShellTurn = 100.0f;
    static constexpr float kShellScatter = 0.2f;
    static constexpr float kShellLift = 0.7f;

    /// Bees per magazine by level; 0 or less: no magazine, never a reload.
    std::array<int, 2> clipSize{0, 0};
    std::array<float, 2> reloadTime{0.0f, 0.0f};
    engine::Ref<engine::GameObject> shellPrefab;
    engine::Ref<engine::Transform> beeSpawnPoint;
    engine::Ref<engine::Transform> shellEjectPoint;
    engine::Ref<engine::GameObject> hiveObject;
    bool isFrontPlane = true;
    int beesLeft = -1;
    float shellEjectForce = 200.0f;
    float holdFireInterval = 0.0f;
    float releaseCooldown = 0.0f;

    static void Reflect(engine::TypeBuilder<BeeWeaponManager>& type);

    void Start() override;
    void InitWeaponManager(WeaponID id) override;
    void WeaponManagerAction(engine::GameObject* touched, const engine::Vector3& start, const engine::Vector3& current,
                             TouchType type) override;
    WeaponScript* CreateWeapon(engine::GameObject* touched, const engine::Vector3& from, const engine::Vector3& to,
                               float force, TouchType type) override;
    void LaunchWeapon(WeaponScript* bee, const engine::Vector3& direction, float force, bool aimAtBoss) override;
    virtual void ReloadGun();

    void RotateLauncher(const engine::Vector3& direction);
    engine::GameObject* PopBulletShell(const engine::Vector3& point);
    engine::Coroutine animateHive();
};

}  // namespace game
