/*
 * Each pulse starts a tween by moveOffset and then negates it, so the next pulse brings the object
 * back.
 */
#include "game/toolkit/BounceScript.h"

#include "engine/core/TypeBuilder.h"
#include "game/toolkit/OrloTool.h"

namespace game {

void BounceScript::Reflect(engine::TypeBuilder<BounceScript>& type) {
    type.Field("moveOffset", &BounceScript::moveOffset);
}

void BounceScript::Pulse() {
    OrloTool::MoveBy(gameObject(), moveOffset, tweenInterval, 0.0f, easingType);
    moveOffset = -moveOffset;
}

}  // namespace game
