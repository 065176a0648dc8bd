#pragma once
// Flies its object forward along its own y axis at a speed that changes now and then, while
// its heading wanders: the turn rates about x and y accelerate up or down, flip direction at
// random periods and never pass maxTurnSpeed.

#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"

namespace game {

class SM_stohasticArrowMovement : public engine::Behaviour {
    BRAKKEL_COMPONENT(SM_stohasticArrowMovement, engine::Behaviour)
public:
    static void Reflect(engine::TypeBuilder<SM_stohasticArrowMovement>& type);

    /// Turn acceleration, degrees per second squared: drawn in [min, min + spread].
    float turnAccelerationMin = 3.0f;
    float turnAccelerationSpread = 0.5f;
    /// Largest turn rate either way, degrees per second.
    float maxTurnSpeed = 50.0f;
    /// Seconds between flips of each turn direction.
    float turnPeriodMin = 1.0f;
    float turnPeriodMax = 2.0f;
    /// Forward speed bounds, units per second.
    float speedMin = 0.5f;
    float speedMax = 2.0f;
    /// Seconds between speed changes.
    float speedPeriodMin = 0.5f;
    float speedPeriodMax = 2.0f;
    /// Current state.
    float speed = 0.0f;
    float turnTimerX = 0.0f;
    float turnTimerY = 0.0f;
    float speedTimer = 0.0f;
    float turnPeriodX = 0.1f;
    float turnPeriodY = 0.1f;
    float speedPeriod = 0.1f;
    bool turningUpX = true;
    bool turningUpY = true;
    float turnAccelerationX = 0.0f;
    float turnAccelerationY = 0.0f;
    float turnSpeedX = 0.0f;
    float turnSpeedY = 0.0f;

    void Start() override;
    void Update() override;

    /// Draws a new forward speed.
    void RandomizeSpeed();
    /// Draw a new turn acceleration about x (or y) as min x value x spread.
    void RandomizeXRot();
    void RandomizeYRot();

private:
    float DrawTurnAcceleration() const;
    void AccelerateTurn(float& turnSpeed, bool& turningUp, float turnAcceleration, float dt) const;
    void FlipWhenDue(float& timer, float& period, bool& turningUp, float& turnAcceleration) const;
};

}  // namespace game
