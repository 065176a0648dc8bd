#pragma once
// The running mouse let loose from the tile: three trips out to its run target and back, ten
// hops each way, leaping over the boss (and biting him at every contact) wherever it passes him;
// then it shrinks away. On the 4:3 screen it always runs toward the same point on the floor.
#include "engine/core/Coroutine.h"
#include "game/play/WeaponScript.h"

namespace game {

class FastFoodMouseWeaponScript : public WeaponScript {
    BRAKKEL_COMPONENT(FastFoodMouseWeaponScript, WeaponScript)
public:
    static constexpr int kTrips = 3;
    static constexpr float kTripTime = 1.6f;
    static constexpr int kMovesPerLeg = 10;
    static constexpr float kLeapReach = 0.5f;
    static constexpr float kLeapHeight = 0.4f;
    static constexpr float kLeapTilt = 45.0f;
    static constexpr float kShrinkTime = 0.14f;
    engine::Vector3 startPosition;
    engine::Vector3 runTarget{1.3f, -0.76f, -0.54f};
    /// The run's far end on the 4:3 screen, on its floor.
    engine::Vector3 runTarget43{1.2f, -1.092f, -0.54f};
    bool isInAir = false;

    static void Reflect(engine::TypeBuilder<FastFoodMouseWeaponScript>& type);

    void Start() override;
    void OnCollisionEnter(const engine::Collision& contact) override;
    engine::Coroutine runAndAttack(int trips, float tripTime);

private:
    /// One hop of a leg: STEP along the run, up over the boss, down again, or flat.
    void Hop(const engine::Vector3& step, float tilt, float time);
    void TurnAbout();
};

}  // namespace game
