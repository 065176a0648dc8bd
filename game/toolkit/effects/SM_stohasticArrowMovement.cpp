/*
 * Steers an object along a wandering path. Start draws the first speed, directions, periods and
 * accelerations; each Update then changes the turn rates, turns and moves the object, and advances
 * three timers that trigger new draws when they run out. The x and y turns keep separate state but
 * share the same two helpers, which change it through references.
 */
#include "game/toolkit/effects/SM_stohasticArrowMovement.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Vector3.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace game {

void SM_stohasticArrowMovement::Reflect(engine::TypeBuilder<SM_stohasticArrowMovement>& type) {
    using S = SM_stohasticArrowMovement;
    type.Field("turnAccelerationMin", &S::turnAccelerationMin)
        .Field("turnAccelerationSpread", &S::turnAccelerationSpread)
        .Field("maxTurnSpeed", &S::maxTurnSpeed)
        .Field("turnPeriodMin", &S::turnPeriodMin)
        .Field("turnPeriodMax", &S::turnPeriodMax)
        .Field("speedMin", &S::speedMin)
        .Field("speedMax", &S::speedMax)
        .Field("speedPeriodMin", &S::speedPeriodMin)
        .Field("speedPeriodMax", &S::speedPeriodMax)
        .Field("speed", &S::speed)
        .Field("turnTimerX", &S::turnTimerX)
        .Field("turnTimerY", &S::turnTimerY)
        .Field("speedTimer", &S::speedTimer)
        .Field("turnPeriodX", &S::turnPeriodX)
        .Field("turnPeriodY", &S::turnPeriodY)
        .Field("speedPeriod", &S::speedPeriod)
        .Field("turningUpX", &S::turningUpX)
        .Field("turningUpY", &S::turningUpY)
        .Field("turnAccelerationX", &S::turnAccelerationX)
        .Field("turnAccelerationY", &S::turnAccelerationY)
        .Field("turnSpeedX", &S::turnSpeedX)
        .Field("turnSpeedY", &S::turnSpeedY)
        .Method("RandomizeSpeed", &S::RandomizeSpeed)
        .Method("RandomizeXRot", &S::RandomizeXRot)
        .Method("RandomizeYRot", &S::RandomizeYRot);
}

void SM_stohasticArrowMovement::RandomizeSpeed() { speed = engine::Random::Range(speedMin, speedMax); }

void SM_stohasticArrowMovement::RandomizeXRot() {
    turnAccelerationX = turnAccelerationMin * engine::Random::value() * turnAccelerationSpread;
}

void SM_stohasticArrowMovement::RandomizeYRot() {
    turnAccelerationY = turnAccelerationMin * engine::Random::value() * turnAccelerationSpread;
}

// With the defaults this gives 3 to 3.5 degrees per second squared.
float SM_stohasticArrowMovement::DrawTurnAcceleration() const {
    return engine::Random::Range(turnAccelerationMin, turnAccelerationMin + turnAccelerationSpread);
}

void SM_stohasticArrowMovement::Start() {
    RandomizeSpeed();
    // Each axis has an even chance of starting opposite to its configured direction, so objects
    // with equal settings do not all curve the same way.
    if (engine::Random::value() < 0.5f) turningUpX = !turningUpX;
    if (engine::Random::value() < 0.5f) turningUpY = !turningUpY;
    // These draws replace the short initial periods before the first Update compares the timers
    // with them. Y is drawn before x, and reordering the draws would change a seeded run.
    turnPeriodY = engine::Random::Range(turnPeriodMin, turnPeriodMax);
    turnPeriodX = engine::Random::Range(turnPeriodMin, turnPeriodMax);
    speedPeriod = engine::Random::Range(speedPeriodMin, speedPeriodMax);
    turnAccelerationX = DrawTurnAcceleration();
    turnAccelerationY = DrawTurnAcceleration();
}

// Works on one axis's rate and direction. The method can be const because it changes them only
// through the references.
void SM_stohasticArrowMovement::AccelerateTurn(float& turnSpeed, bool& turningUp, float turnAcceleration,
                                               float dt) const {
    // Example: a rate of 49.9 with acceleration 4 and a 0.05 s frame becomes 50.1, is cut to 50
    // and turns direction, so the next such frame gives 49.8.
    turnSpeed += (turningUp ? dt : -dt) * turnAcceleration;
    if (turnSpeed > maxTurnSpeed) {
        turnSpeed = maxTurnSpeed;
        turningUp = !turningUp;
    } else if (turnSpeed < -maxTurnSpeed) {
        // Mirrors the upper limit: without the flip the rate would stay pinned here until the
        // timer ran out.
        turnSpeed = -maxTurnSpeed;
        turningUp = !turningUp;
    }
}

// Restarts one axis's timer with a new period, direction and acceleration. The turn rate itself is
// kept, so the turn slows down before it reverses: from 10 degrees per second at acceleration 4 it
// takes 2.5 s to reach zero.
void SM_stohasticArrowMovement::FlipWhenDue(float& timer, float& period, bool& turningUp,
                                            float& turnAcceleration) const {
    if (timer <= period) return;
    turningUp = !turningUp;
    // Time beyond the period is dropped, not carried into the next one.
    timer = 0.0f;
    period = engine::Random::Range(turnPeriodMin, turnPeriodMax);
    turnAcceleration = DrawTurnAcceleration();
}

void SM_stohasticArrowMovement::Update() {
    const float dt = engine::Time::deltaTime();
    AccelerateTurn(turnSpeedX, turningUpX, turnAccelerationX, dt);
    AccelerateTurn(turnSpeedY, turningUpY, turnAccelerationY, dt);
    // Turning comes before moving, so the step below follows this frame's heading.
    transform().Rotate(engine::Vector3(turnSpeedX * dt, turnSpeedY * dt, 0.0f), engine::Space::Self);
    transform().Translate(engine::Vector3(0.0f, speed * dt, 0.0f), engine::Space::Self);
    // The timers run after the motion, so a flip or a new speed takes effect on the next frame. A
    // flip at the rate limit leaves its timer running, and a timed flip may follow soon after.
    turnTimerX += dt;
    turnTimerY += dt;
    speedTimer += dt;
    FlipWhenDue(turnTimerX, turnPeriodX, turningUpX, turnAccelerationX);
    FlipWhenDue(turnTimerY, turnPeriodY, turningUpY, turnAccelerationY);
    // The speed jumps straight to the new value, unlike the turn rates, which change gradually.
    if (speedTimer > speedPeriod) {
        RandomizeSpeed();
        speedTimer = 0.0f;
        speedPeriod = engine::Random::Range(speedPeriodMin, speedPeriodMax);
        engine::Log::Info("Arrow speed changed", name());
    }
}

}  // namespace game
