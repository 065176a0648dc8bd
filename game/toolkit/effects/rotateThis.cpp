/*
 * Scales the per-axis rates by the frame time and applies them in local space, keeping the turn
 * independent of frame rate.
 */
#include "game/toolkit/effects/rotateThis.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace game {

void rotateThis::Reflect(engine::TypeBuilder<rotateThis>& type) {
    type.Field("rotationSpeed", &rotateThis::rotationSpeed);
}

void rotateThis::Update() { transform().Rotate(rotationSpeed * engine::Time::deltaTime(), engine::Space::Self); }

}  // namespace game
