/*
 * Shifts the object each frame by speed times the frame time, so the pace does not depend on the
 * frame rate; local is read every frame and can be switched in flight.
 */
#include "game/toolkit/effects/SM_moveThis.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace game {

void SM_moveThis::Reflect(engine::TypeBuilder<SM_moveThis>& type) {
    type.Field("speed", &SM_moveThis::speed).Field("local", &SM_moveThis::local);
}

void SM_moveThis::Update() {
    transform().Translate(speed * engine::Time::deltaTime(), local ? engine::Space::Self : engine::Space::World);
}

}  // namespace game
