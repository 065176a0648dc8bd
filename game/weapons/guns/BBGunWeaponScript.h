#pragma once
// A BB pellet: now and then one is special, with a random colour, an attached effect, a sound and
// several times the coins.
#include <array>
#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/resources/ResourceRef.h"
#include "game/weapons/guns/GunWeaponScript.h"

namespace game {

class BBGunWeaponScript : public GunWeaponScript {
    BRAKKEL_COMPONENT(BBGunWeaponScript, GunWeaponScript)
public:
    std::array<float, 2> specialChance{0.0f, 0.0f};
    std::array<float, 2> specialCoinMultiplier{5.0f, 5.0f};
    engine::Ref<engine::GameObject> specialEffectPrefab;
    engine::ResourceRef<engine::AudioClip> specialSound;
    engine::Ref<engine::GameObject> specialEffect;
    float specialEffectLifetime = 1.0f;
    bool isSpecial = false;

    static void Reflect(engine::TypeBuilder<BBGunWeaponScript>& type) {
        type.Field("specialChance", &BBGunWeaponScript::specialChance)
            .Field("specialCoinMultiplier", &BBGunWeaponScript::specialCoinMultiplier)
            .Field("specialEffectPrefab", &BBGunWeaponScript::specialEffectPrefab)
            .Field("specialSound", &BBGunWeaponScript::specialSound)
            .Field("specialEffectLifetime", &BBGunWeaponScript::specialEffectLifetime);
    }

    void Start() override;
    void Update() override;
};

}  // namespace game
