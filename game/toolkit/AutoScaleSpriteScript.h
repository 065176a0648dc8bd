#pragma once
// Pulses the object's scale between smallScale and largeScale, one tween per interval.

#include "engine/base/Vector3.h"
#include "game/toolkit/TweenPulseScript.h"

namespace game {

class AutoScaleSpriteScript : public TweenPulseScript {
    BRAKKEL_COMPONENT(AutoScaleSpriteScript, TweenPulseScript)
public:
    static void Reflect(engine::TypeBuilder<AutoScaleSpriteScript>& type);

    engine::Vector3 largeScale{1.0f, 1.0f, 1.0f};
    engine::Vector3 smallScale{0.0f, 0.0f, 0.0f};
    /// The next tween goes to smallScale (else to largeScale).
    bool scaleDownNext = true;
    /// Easing number of the tween kit.
    int easingType = 25;

protected:
    void Pulse() override;
};

}  // namespace game
