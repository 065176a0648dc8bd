#pragma once
// The crossbow's bolt: it sticks into whatever it hits, pushes and spins the boss on a boss hit,
// and explodes a fuse time later, severing limbs by chance and damaging the head.
#include <array>
#include "engine/base/Vector3.h"
#include "engine/core/Ref.h"
#include "game/weapons/guns/ArrowWeaponScript.h"

namespace game {

class CrossbowArrowWeaponScript : public ArrowWeaponScript {
    BRAKKEL_COMPONENT(CrossbowArrowWeaponScript, ArrowWeaponScript)
public:
    std::array<engine::Ref<engine::GameObject>, 2> boomEffectPrefabs{};
    std::array<float, 2> severChance{0.0f, 0.0f};
    engine::Vector3 startPosition;
    engine::Vector3 hitPosition;
    float fuseTime = 1.0f;
    bool hasExploded = false;

    static void Reflect(engine::TypeBuilder<CrossbowArrowWeaponScript>& type) {
        type.Field("boomEffectPrefabs", &CrossbowArrowWeaponScript::boomEffectPrefabs)
            .Field("severChance", &CrossbowArrowWeaponScript::severChance)
            .Field("fuseTime", &CrossbowArrowWeaponScript::fuseTime);
    }

    void Start() override;
    void OnCollisionEnter(const engine::Collision& contact) override;
    engine::Coroutine StartCountDown();
    void Boom();
};

}  // namespace game
