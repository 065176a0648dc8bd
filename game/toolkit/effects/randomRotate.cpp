#include "game/toolkit/effects/randomRotate.h"

#include "engine/base/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace game {

void randomRotate::Reflect(engine::TypeBuilder<randomRotate>& type) {
    type.Field("targetRotation", &randomRotate::targetRotation)
        .Field("interval", &randomRotate::interval)
        .Method("randomRot", &randomRotate::randomRot);
}

void randomRotate::Start() {
    randomRot();
    // The engine refuses a repeat rate of 0 or less (it would call every frame without end).
    if (interval > 0.0f) InvokeRepeating("randomRot", 0.0f, interval);
}

void randomRotate::randomRot() { targetRotation = engine::Random::rotation(); }

void randomRotate::Update() {
    const float t = engine::Time::time() * engine::Time::deltaTime();
    transform().SetRotation(engine::Quaternion::Slerp(transform().rotation(), targetRotation, t));
}

}  // namespace game
