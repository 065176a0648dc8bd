/*
 * Update measures the physics clock against the last shake and, once more than shakeInterval has
 * passed, lets ShakeStep move the object if shaking is on. Start prepares the position that the
 * chosen mode works from, so it has to run before the first step.
 */
#include "game/toolkit/AutoShakeScript.h"

#include "engine/base/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"

namespace game {

void AutoShakeScript::Reflect(engine::TypeBuilder<AutoShakeScript>& type) {
    type.Field("shakeInterval", &AutoShakeScript::shakeInterval)
        .Field("stepX", &AutoShakeScript::stepX)
        .Field("stepY", &AutoShakeScript::stepY)
        .Field("isShaking", &AutoShakeScript::isShaking)
        .Field("isRandomShake", &AutoShakeScript::isRandomShake)
        .Field("shakeMagnitude", &AutoShakeScript::shakeMagnitude);
}

void AutoShakeScript::Start() {
    if (isRandomShake) {
        startPosition = transform().position();
    } else {
        // Half a step up front, so that the alternating steps swing around the placed position.
        transform().SetPosition(transform().position() + engine::Vector3(stepX / 2.0f, stepY / 2.0f, 0.0f));
    }
}

void AutoShakeScript::Update() {
    const double now = engine::Time::fixedTime();
    if (now - lastShakeTime <= shakeInterval) return;
    if (isShaking) ShakeStep();
    lastShakeTime = now;
}

void AutoShakeScript::ShakeStep() {
    engine::Transform& t = transform();
    if (isRandomShake) {
        engine::Vector3 p = startPosition + engine::Random::insideUnitSphere() * shakeMagnitude;
        // Depth stays as it is; only x and y take the random offset.
        p.z = t.position().z;
        t.SetPosition(p);
        return;
    }
    // With stepX 0.2 the object starts at +0.1, goes to -0.1, then back to +0.1, and stepCount
    // wraps to 0.
    const float sign = stepCount < 1 ? -1.0f : 1.0f;
    t.SetPosition(t.position() + engine::Vector3(sign * stepX, sign * stepY, 0.0f));
    if (++stepCount >= 2) stepCount = 0;
}

void AutoShakeScript::stopShake() {
    isShaking = false;
    if (isRandomShake) transform().SetPosition(startPosition);
}

}  // namespace game
