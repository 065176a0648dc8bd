/*
 * Hands its own game object to the engine's delayed destruction at Start, so no countdown is kept
 * here.
 */
#include "game/toolkit/effects/destroyThisTimed.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace game {

void destroyThisTimed::Reflect(engine::TypeBuilder<destroyThisTimed>& type) { type.Field("destroyTime", &destroyThisTimed::destroyTime); }

void destroyThisTimed::Start() { engine::Object::Destroy(gameObject(), destroyTime); }

}  // namespace game
