#pragma once
// The party speakers: each tap drops a speaker from above the view straight over the touch; it
// lives under the stage and goes with it.
#include "engine/core/TypeRegistry.h"
#include "game/play/WeaponManager.h"

namespace game {

class SpeakerWeaponManager : public WeaponManager {
    BRAKKEL_COMPONENT(SpeakerWeaponManager, WeaponManager)
public:
    static constexpr float kDropHeight = 2.0f;

    static void Reflect(engine::TypeBuilder<SpeakerWeaponManager>& type);

    void LaunchWeapon(WeaponScript* object, const engine::Vector3& drag, float force, bool fixedForce) override;
};

}  // namespace game
