#pragma once
// Turns the object by rotationStep and back again, one tween per interval, forever.

#include "engine/base/Vector3.h"
#include "game/toolkit/TweenPulseScript.h"

namespace game {

class PingPongRotationScript : public TweenPulseScript {
    BRAKKEL_COMPONENT(PingPongRotationScript, TweenPulseScript)
public:
    static void Reflect(engine::TypeBuilder<PingPongRotationScript>& type);

    /// Euler angles in degrees turned by one tween.
    engine::Vector3 rotationStep{0.0f, 0.0f, 0.0f};
    int easingType = 25;

protected:
    void Pulse() override;
};

}  // namespace game
