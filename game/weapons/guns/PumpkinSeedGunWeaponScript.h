#pragma once
// A pumpkin seed: it sticks into whatever it strikes. In the boss it hurts at once and is eaten
// two seconds later (he chews and turns a little orange); anywhere else it bursts a second later.
#include "engine/physics/Collision.h"
#include "game/weapons/guns/ArrowWeaponScript.h"

namespace game {

class PumpkinSeedGunWeaponScript : public ArrowWeaponScript {
    BRAKKEL_COMPONENT(PumpkinSeedGunWeaponScript, ArrowWeaponScript)
public:
    static constexpr float kEatDelay = 2.0f;
    static constexpr float kBurstDelay = 1.0f;
    static constexpr int kBites = 3;
    static constexpr float kTintStep = 0.02f;

    static void Reflect(engine::TypeBuilder<PumpkinSeedGunWeaponScript>&) {}

    void Start() override;
    void OnCollisionEnter(const engine::Collision& contact) override;
    engine::Coroutine WaitAndExplode(engine::Collision contact, float seconds);
    engine::Coroutine WaitAndEat(engine::Collision contact, float seconds);
};

}  // namespace game
