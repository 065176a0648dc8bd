/*
 * Runs a repeating timer that calls the derived class's Pulse.
 */
#include "game/toolkit/TweenPulseScript.h"

#include "engine/core/Time.h"
#include "engine/core/TypeBuilder.h"

namespace game {

void TweenPulseScript::Reflect(engine::TypeBuilder<TweenPulseScript>& type) {
    type.Field("tweenInterval", &TweenPulseScript::tweenInterval)
        .Field("startImmediately", &TweenPulseScript::startImmediately);
}

void TweenPulseScript::Start() {
    // A full timer makes the first update with a positive delta exceed the interval, as the
    // comparison in Update is strict.
    if (startImmediately) tweenTimer = tweenInterval;
}

void TweenPulseScript::Update() {
    tweenTimer += engine::Time::deltaTime();
    if (tweenTimer <= tweenInterval) return;
    Pulse();
    tweenTimer = 0.0f;
}

}  // namespace game
