/*
 * Turns the object each frame by rotationSpeed times the frame time, so the rate does not depend
 * on the frame rate; local is read anew every frame.
 */
#include "game/toolkit/effects/SM_rotateThis.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace game {

void SM_rotateThis::Reflect(engine::TypeBuilder<SM_rotateThis>& type) {
    type.Field("rotationSpeed", &SM_rotateThis::rotationSpeed).Field("local", &SM_rotateThis::local);
}

void SM_rotateThis::Update() {
    transform().Rotate(rotationSpeed * engine::Time::deltaTime(), local ? engine::Space::Self : engine::Space::World);
}

}  // namespace game
