#pragma once
// A thrown ice cube. In flight it hurts the boss on contact (once per short cool-down); once it has
// touched anything else it lies as a slippery trap: the next boss part to touch it hurts him,
// makes him skid (his body spun and lifted, half the time his head pushed down a moment later)
// and melts the cube away.
#include "engine/core/Coroutine.h"
#include "engine/core/TypeRegistry.h"
#include "game/play/WeaponScript.h"

namespace game {

class FastFoodIceCubeWeaponScript : public WeaponScript {
    BRAKKEL_COMPONENT(FastFoodIceCubeWeaponScript, WeaponScript)
public:
    static constexpr int kObjectiveSkid = 15;
    static constexpr float kMeltSeconds = 0.5f;
    static constexpr float kDownForceDelay = 0.5f;

    bool hasLanded = false;
    float hitCoolDown = 0.4f;

    static void Reflect(engine::TypeBuilder<FastFoodIceCubeWeaponScript>& type);

    /// Melts the cube away instead of removing it at once.
    void DestroyWeapon() override;
    void OnCollisionEnter(const engine::Collision& contact) override;

    engine::Coroutine destroyAnim(float time);
    engine::Coroutine addDownForce();
    engine::Coroutine hitCoolDownTimer();

private:
    void Skid();
    bool isMelting_ = false;
};

}  // namespace game
