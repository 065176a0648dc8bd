#pragma once
// The football bounces instead of splatting: it hurts the boss once in its life (a nasty first
// hit may make him react), drops out of the stage after its third hard hit on him, and goes by
// itself after 15 s. Kept spinning fast against a wall for 10 s it completes the spin objective.
#include "engine/core/TypeRegistry.h"
#include "game/weapons/thrown/FoodWeaponScript.h"

namespace game {

class FootBallWeaponScript : public FoodWeaponScript {
    BRAKKEL_COMPONENT(FootBallWeaponScript, FoodWeaponScript)
public:
    static constexpr float kFastSpin = 20.0f;
    static constexpr float kSpinSeconds = 10.0f;
    static constexpr float kLifeSeconds = 15.0f;
    static constexpr float kDropSeconds = 2.0f;
    static constexpr int kObjectiveSpin = 66;

    int maxBossHits = 3;
    int bossHitCount = 0;
    bool spinningOnWall = false;
    bool hasTouched = false;
    bool damageDone = false;

    static void Reflect(engine::TypeBuilder<FootBallWeaponScript>& type);

    void Start() override;
    void OnCollisionEnter(const engine::Collision& contact) override;
    void OnCollisionStay(const engine::Collision& contact) override;
    void OnCollisionExit(const engine::Collision& contact) override;

    engine::Coroutine Spinning();
    engine::Coroutine DelayStartDestroy(float delay);
    engine::Coroutine DelayDestroy(float delay);

private:
    float SpinAboutView() const;
    void HitBoss(const engine::Collision& contact, engine::GameObject& part);
    void DropAway();
};

}  // namespace game
