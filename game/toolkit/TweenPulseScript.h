#pragma once
// The shared design of the tween pulsers (AutoScaleSpriteScript, BounceScript,
// PingPongRotationScript): every tweenInterval seconds one kit tween lasting tweenInterval
// starts, and the pulser switches its target for the next one.

#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"

namespace game {

class TweenPulseScript : public engine::Behaviour {
    BRAKKEL_COMPONENT(TweenPulseScript, engine::Behaviour)
public:
    static void Reflect(engine::TypeBuilder<TweenPulseScript>& type);

    /// Seconds between two tweens, and the length of each.
    float tweenInterval = 0.5f;
    float tweenTimer = 0.0f;
    /// The first tween starts at the first update instead of one interval later.
    bool startImmediately = true;

    void Start() override;
    void Update() override;

protected:
    /// Starts one tween and switches the target.
    virtual void Pulse() = 0;
};

}  // namespace game
