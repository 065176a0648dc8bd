/*
 * Draws one number for all three axes, which keeps the scale uniform, and replaces the local scale
 * the object had rather than multiplying it.
 */
#include "game/toolkit/effects/SM_randomScale.h"

#include "engine/base/Random.h"
#include "engine/core/Transform.h"

namespace game {

void SM_randomScale::Reflect(engine::TypeBuilder<SM_randomScale>& type) {
    type.Field("minScale", &SM_randomScale::minScale).Field("maxScale", &SM_randomScale::maxScale);
}

void SM_randomScale::Start() {
    const float s = engine::Random::Range(minScale, maxScale);
    transform().SetLocalScale(engine::Vector3(s, s, s));
}

}  // namespace game
