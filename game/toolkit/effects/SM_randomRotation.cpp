#include "game/toolkit/effects/SM_randomRotation.h"

#include "engine/base/Random.h"
#include "engine/core/Transform.h"

namespace game {

void SM_randomRotation::Reflect(engine::TypeBuilder<SM_randomRotation>& type) {
    type.Field("range", &SM_randomRotation::range);
}

void SM_randomRotation::Start() {
    // Drawn one statement at a time: the order of draws is part of a seeded run.
    const float x = engine::Random::Range(-range.x, range.x);
    const float y = engine::Random::Range(-range.y, range.y);
    const float z = engine::Random::Range(-range.z, range.z);
    transform().Rotate(engine::Vector3(x, y, z), engine::Space::Self);
}

}  // namespace game
