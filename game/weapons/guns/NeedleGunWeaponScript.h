#pragma once
// A needle: only its first contact counts. In a boss part or a wall it sticks and bursts three
// seconds later (hurting the boss only when it sits in him); anything else leaves it loose and inert.
#include <array>
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collision.h"
#include "game/weapons/guns/ArrowWeaponScript.h"

namespace game {

class NeedleGunWeaponScript : public ArrowWeaponScript {
    BRAKKEL_COMPONENT(NeedleGunWeaponScript, ArrowWeaponScript)
public:
    static constexpr int kBurstDelay = 3;

    engine::Ref<engine::GameObject> needleBlastPrefab;
    std::array<float, 2> needleDamage{0.0f, 0.0f};

    static void Reflect(engine::TypeBuilder<NeedleGunWeaponScript>& type);

    void Start() override;
    void OnCollisionEnter(const engine::Collision& contact) override;
    engine::Coroutine WaitAndExplode(engine::Collision contact, int seconds);
};

}  // namespace game
