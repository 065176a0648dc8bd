/*
 * Turns the object by a relative step on a pulse, then negates the step, so 30 degrees is followed
 * by -30 and two finished tweens cancel out.
 */
#include "game/toolkit/PingPongRotationScript.h"

#include "engine/core/TypeBuilder.h"
#include "game/toolkit/OrloTool.h"

namespace game {

void PingPongRotationScript::Reflect(engine::TypeBuilder<PingPongRotationScript>& type) {
    type.Field("rotationStep", &PingPongRotationScript::rotationStep)
        .Field("easingType", &PingPongRotationScript::easingType);
}

void PingPongRotationScript::Pulse() {
    OrloTool::RotateBy(gameObject(), rotationStep, tweenInterval, 0.0f, easingType);
    rotationStep = -rotationStep;
}

}  // namespace game
