#pragma once
// Shakes the object every shakeInterval seconds of physics time: either by alternating steps
// around its placed position, or (random mode) by random offsets around its start position.

#include "engine/base/Vector3.h"
#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"

namespace game {

class AutoShakeScript : public engine::Behaviour {
    BRAKKEL_COMPONENT(AutoShakeScript, engine::Behaviour)
public:
    static void Reflect(engine::TypeBuilder<AutoShakeScript>& type);

    /// Seconds of physics time between two shake steps.
    double shakeInterval = 0.6;
    /// World units of one alternating step.
    float stepX = 0.2f;
    float stepY = 0.2f;
    double lastShakeTime = 0.0;
    int stepCount = 0;
    /// Callers switch the shaking on and off; the interval clock runs either way.
    bool isShaking = true;
    bool isRandomShake = false;
    /// Radius of a random offset, world units.
    float shakeMagnitude = 0.3f;
    engine::Vector3 startPosition;

    void Start() override;
    void Update() override;
    /// Stops the shaking; in random mode the object goes back to its start position.
    void stopShake();

private:
    void ShakeStep();
};

}  // namespace game
