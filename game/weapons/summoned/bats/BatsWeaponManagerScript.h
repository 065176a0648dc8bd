#pragma once
// The bats: a tap sends a wave of homing bats, one from just above the top middle of the view at
// once, then one from each corner (and, upgraded, from the middle of each side) one after another.
// A new wave waits until every bat of the last one is gone.
#include "engine/audio/AudioClip.h"
#include "engine/base/Vector3.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/resources/ResourceRef.h"
#include "game/play/WeaponManager.h"

namespace game {

class BatsWeaponManagerScript : public WeaponManager {
    BRAKKEL_COMPONENT(BatsWeaponManagerScript, WeaponManager)
public:
    /// Bats start this far out, in view heights from the middle.
    static constexpr float kSpawnReach = 1.2f;
    static constexpr float kNormalWait = 0.5f;
    static constexpr float kUpgradedWait = 0.4f;

    engine::ResourceRef<engine::AudioClip> launchSound;
    float spawnHalfHeight = 0.0f;
    float spawnHalfWidth = 0.0f;
    engine::Vector3 spawnPoint{};
    /// The object the wave's tap touched, handed on to every bat of the wave: a handle, as it may
    /// be gone before the wave's last bat.
    engine::Ref<engine::GameObject> waveTouched;

    static void Reflect(engine::TypeBuilder<BatsWeaponManagerScript>& type);

    WeaponScript* CreateWeapon(engine::GameObject* touched, const engine::Vector3& from, const engine::Vector3& to,
                               float force, TouchType type) override;
    /// A bat gets no launch push: it homes from where it appears.
    void LaunchWeapon(WeaponScript* object, const engine::Vector3& drag, float force, bool fixedForce) override;

    engine::Coroutine WaitAndLaunch(float force, TouchType type);
};

}  // namespace game
