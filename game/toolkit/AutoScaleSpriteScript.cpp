/*
 * Swings a sprite between a large and a small scale, one tween per Pulse call.
 */
#include "game/toolkit/AutoScaleSpriteScript.h"

#include "engine/core/TypeBuilder.h"
#include "game/toolkit/OrloTool.h"

namespace game {

void AutoScaleSpriteScript::Reflect(engine::TypeBuilder<AutoScaleSpriteScript>& type) {
    type.Field("largeScale", &AutoScaleSpriteScript::largeScale)
        .Field("smallScale", &AutoScaleSpriteScript::smallScale)
        .Field("scaleDownNext", &AutoScaleSpriteScript::scaleDownNext)
        .Field("easingType", &AutoScaleSpriteScript::easingType);
}

void AutoScaleSpriteScript::Pulse() {
    // scaleDownNext picks the target and is flipped right after the tween is requested, without
    // waiting for it to end, so successive calls alternate.
    OrloTool::ScaleTo(gameObject(), scaleDownNext ? smallScale : largeScale, tweenInterval, 0.0f, easingType);
    scaleDownNext = !scaleDownNext;
}

}  // namespace game
