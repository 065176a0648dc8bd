#pragma once
// The flamethrower: the base gun with a looping flame sound for as long as the finger is down.
#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/resources/ResourceRef.h"
#include "game/weapons/guns/GunWeaponManager.h"

namespace game {

class AudioRepeatScript;

class FlamethrowerWeaponManager : public GunWeaponManager {
    BRAKKEL_COMPONENT(FlamethrowerWeaponManager, GunWeaponManager)
public:
    engine::Ref<AudioRepeatScript> flameSound;
    /// The clip the loop repeats (the repeater itself takes its clip from code).
    engine::ResourceRef<engine::AudioClip> flameClip;

    static void Reflect(engine::TypeBuilder<FlamethrowerWeaponManager>& type) {
        type.Field("flameSound", &FlamethrowerWeaponManager::flameSound)
            .Field("flameClip", &FlamethrowerWeaponManager::flameClip);
    }

    void Awake() override;

    void WeaponManagerAction(engine::GameObject* touched, const engine::Vector3& start, const engine::Vector3& current,
                             TouchType type) override;
};

}  // namespace game
