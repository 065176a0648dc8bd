#pragma once
// The crossbow: a shot first lays a bolt on the bow and the next touch event looses it; lifting
// the finger with a bolt on the bow throws that bolt away. The bow switches between a loaded and
// a fired picture.
#include <string>
#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/resources/ResourceRef.h"
#include "game/weapons/guns/GunWeaponManager.h"

namespace game {

class CrossbowWeaponManagerScript : public GunWeaponManager {
    BRAKKEL_COMPONENT(CrossbowWeaponManagerScript, GunWeaponManager)
public:
    engine::Ref<WeaponScript> loadedBolt;
    engine::ResourceRef<engine::AudioClip> shotSound;
    engine::Ref<engine::GameObject> bowSprite;
    std::string loadedImageName;
    std::string firedImageName;

    static void Reflect(engine::TypeBuilder<CrossbowWeaponManagerScript>& type) {
        type.Field("shotSound", &CrossbowWeaponManagerScript::shotSound)
            .Field("bowSprite", &CrossbowWeaponManagerScript::bowSprite)
            .Field("loadedImageName", &CrossbowWeaponManagerScript::loadedImageName)
            .Field("firedImageName", &CrossbowWeaponManagerScript::firedImageName);
    }

    void WeaponManagerAction(engine::GameObject* touched, const engine::Vector3& start, const engine::Vector3& current,
                             TouchType type) override;
    /// Lays a bolt on the bow (no push, spread or flash).
    WeaponScript* CreateWeapon(engine::GameObject* touched, const engine::Vector3& from, const engine::Vector3& to,
                               float force, TouchType type) override;
    engine::Coroutine switchImageEnum();

private:
    /// Looses the bolt on the bow along the line from the finger through the bow.
    void LooseBolt(const engine::Vector3& current);
};

}  // namespace game
