#pragma once
// A decorative bat: flies sideways from its start point on a sine wave and starts again, with a
// new speed and wave, once it is 40 units out on its side.

#include "engine/base/Vector3.h"
#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"

namespace game {

class RageModeBat : public engine::Behaviour {
    BRAKKEL_COMPONENT(RageModeBat, engine::Behaviour)
public:
    static void Reflect(engine::TypeBuilder<RageModeBat>& type);

    /// World x beyond which the bat starts again (on its own side).
    static constexpr float turnBackX = 40.0f;

    engine::Vector3 startPosition;
    float flightTime = 0.0f;
    /// World units per second along x.
    float flightSpeed = 1.0f;
    float waveAmplitude = 1.0f;
    /// +1 (right) or -1 (left) once started.
    float flightDirection = 1.0f;

    void Start() override;
    void Update() override;
    /// Back to the start point with a new speed and amplitude; direction and start stay.
    void Reset();
};

}  // namespace game
