/*
 * Integrates two separate motions each frame: a damped speed along the object's own axes and an
 * undamped fall along the world's y axis. Start randomises speed and acceleration once, and Update
 * carries both motions forward from there. The room check comes last, so it sees the position
 * after both moves.
 */
#include "game/toolkit/effects/moveThisAdvanced.h"

#include "engine/base/Mathf.h"
#include "engine/base/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/play/PlayScene.h"
#include "game/play/StageScript.h"

namespace game {

namespace {

// Shifts each axis by up to half its width either way: width 2 and a random value of 0.75 add 0.5.
// Width 0 leaves the axis unchanged.
void Spread(engine::Vector3& value, const engine::Vector3& width) {
    for (int axis = 0; axis < 3; ++axis) value[axis] += engine::Random::value() * width[axis] - width[axis] / 2.0f;
}

}  // namespace

void moveThisAdvanced::Reflect(engine::TypeBuilder<moveThisAdvanced>& type) {
    type.Field("speed", &moveThisAdvanced::speed)
        .Field("speedRandom", &moveThisAdvanced::speedRandom)
        .Field("acceleration", &moveThisAdvanced::acceleration)
        .Field("accelerationRandom", &moveThisAdvanced::accelerationRandom)
        .Field("gravity", &moveThisAdvanced::gravity)
        .Field("damping", &moveThisAdvanced::damping)
        .Field("elapsed", &moveThisAdvanced::elapsed)
        .Field("stopThreshold", &moveThisAdvanced::stopThreshold)
        .Field("fallSpeed", &moveThisAdvanced::fallSpeed)
        .Field("keepInRoom", &moveThisAdvanced::keepInRoom);
}

void moveThisAdvanced::Start() {
    Spread(acceleration, accelerationRandom);
    Spread(speed, speedRandom);
}

void moveThisAdvanced::Update() {
    const float dt = engine::Time::deltaTime();
    for (int axis = 0; axis < 3; ++axis) {
        // Runs before the acceleration is added, so an axis at rest can still start moving. A gain
        // per frame below the threshold is zeroed again at the next update and does not build up.
        if (engine::Mathf::Abs(speed[axis]) < stopThreshold) speed[axis] = 0.0f;
    }
    speed += acceleration * dt;
    elapsed += dt;
    // The elapsed time is the blend fraction: with damping 0.9, the factor at 0.5 s is 0.95.
    speed = engine::Vector3::Lerp(speed, speed * damping, elapsed);
    transform().Translate(speed * dt, engine::Space::Self);
    fallSpeed += gravity * dt;
    transform().Translate(engine::Vector3(0.0f, fallSpeed * dt, 0.0f), engine::Space::World);
    if (!keepInRoom) return;
    const PlayScene* scene = PlayScene::instance.Get();
    const StageScript* stage = scene != nullptr ? scene->GetCurrentStage() : nullptr;
    engine::Vector3 at = transform().position();
    // Only the position is corrected; speed and fallSpeed carry on unchanged. Without a scene or
    // stage the object moves freely.
    if (stage != nullptr && stage->KeepInRoom(at)) transform().SetPosition(at);
}

}  // namespace game
