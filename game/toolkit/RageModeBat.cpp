/*
 * Computes the bat's position from the start point and the seconds flown rather than adding to the
 * last position. Start fixes the side and the start point once; Update then places the bat and
 * calls Reset past the limit, which zeroes the flight time and so returns it to the start.
 */
#include "game/toolkit/RageModeBat.h"

#include <cmath>

#include "engine/base/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"

namespace game {

void RageModeBat::Reflect(engine::TypeBuilder<RageModeBat>& type) {
    type.Field("flightSpeed", &RageModeBat::flightSpeed)
        .Field("waveAmplitude", &RageModeBat::waveAmplitude)
        .Field("flightDirection", &RageModeBat::flightDirection);
}

void RageModeBat::Start() {
    startPosition = transform().position();
    flightSpeed = engine::Random::Range(1.0f, 2.5f);
    waveAmplitude = engine::Random::Range(0.75f, 1.65f);
    flightDirection = engine::Random::value() < 0.5f ? 1.0f : -1.0f;
    // Flying left starts from the mirrored point on the other side.
    startPosition.x *= flightDirection;
}

// A bat placed at x = -30 flying right at 2 units per second passes 40 after 35 s; one flying left
// starts at +30 and passes -40 equally late.
void RageModeBat::Update() {
    flightTime += engine::Time::deltaTime();
    const engine::Vector3 p = startPosition +
                              engine::Vector3::right * (flightDirection * flightSpeed * flightTime) +
                              engine::Vector3::up * (flightDirection * waveAmplitude * std::sin(flightTime));
    transform().SetPosition(p);
    if ((flightDirection > 0.0f && p.x > turnBackX) || (flightDirection < 0.0f && p.x < -turnBackX)) Reset();
}

void RageModeBat::Reset() {
    flightTime = 0.0f;
    flightSpeed = engine::Random::Range(1.0f, 2.5f);
    waveAmplitude = engine::Random::Range(0.75f, 2.0f);
}

}  // namespace game
