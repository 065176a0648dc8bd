#pragma once
// The nuclear strike: a finger held on the stage puts a closing crosshair on the boss's head;
// held long enough, it launches a bomb that falls from above the head. Touches start aiming only
// once every touch cool-down, and the next launch only after the relaunch delay.
#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/resources/ResourceRef.h"
#include "game/weapons/guns/FPSWeaponManager.h"

namespace game {

class NukeAimScript;

class NuclearWeaponManagerScript : public FPSWeaponManager {
    BRAKKEL_COMPONENT(NuclearWeaponManagerScript, FPSWeaponManager)
public:
    using Clip = engine::ResourceRef<engine::AudioClip>;

    engine::Ref<NukeAimScript> nukeAim;
    Clip launchSound;
    Clip launchSound2;
    Clip aimStartSound;
    Clip aimBeepSound;
    float launchSound2Volume = 0.8f;
    float nukeHeight = 2.5f;
    float aimTimeToLaunch = 2.5f;
    float launchDelay = 2.0f;
    float relaunchDelay = 10.0f;
    bool launching = false;
    bool readyToLaunch = true;
    bool touchCoolingDown = false;
    float touchBeginCooldown = 1.5f;

    static void Reflect(engine::TypeBuilder<NuclearWeaponManagerScript>& type);

    void WeaponManagerAction(engine::GameObject* touched, const engine::Vector3& start, const engine::Vector3& current,
                             TouchType type) override;
    void LaunchNuke();
    void CreateNuke();
    engine::Coroutine PlayAimingSoundSoon(engine::Vector3 position);
    engine::Coroutine StartTouchBeginCoolDown();
    engine::Coroutine ExecuteLaunch();
};

}  // namespace game
