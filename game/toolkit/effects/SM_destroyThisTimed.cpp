/*
 * Schedules the destruction of the whole object, not just this component; the delay is read once
 * in Start, so later changes to destroyTime have no effect.
 */
#include "game/toolkit/effects/SM_destroyThisTimed.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace game {

void SM_destroyThisTimed::Reflect(engine::TypeBuilder<SM_destroyThisTimed>& type) { type.Field("destroyTime", &SM_destroyThisTimed::destroyTime); }

void SM_destroyThisTimed::Start() { engine::Object::Destroy(gameObject(), destroyTime); }

}  // namespace game
