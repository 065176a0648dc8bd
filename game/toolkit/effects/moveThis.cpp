/*
 * Scales speed by the frame time and translates in local space, so turning the object bends its
 * path.
 */
#include "game/toolkit/effects/moveThis.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace game {

void moveThis::Reflect(engine::TypeBuilder<moveThis>& type) { type.Field("speed", &moveThis::speed); }

void moveThis::Update() { transform().Translate(speed * engine::Time::deltaTime(), engine::Space::Self); }

}  // namespace game
