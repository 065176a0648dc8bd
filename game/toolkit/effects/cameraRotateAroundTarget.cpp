/*
 * Keeps yaw, pitch and distance as the orbit's state and rebuilds the camera's whole pose from
 * them each frame. Start looks up the target and takes the first angles from the current
 * orientation. Update adds the mouse input to that state, limits the pitch, and then places the
 * camera behind the orbited point.
 */
#include "game/toolkit/effects/cameraRotateAroundTarget.h"

#include "engine/base/Mathf.h"
#include "engine/base/Quaternion.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"

namespace game {

void cameraRotateAroundTarget::Reflect(engine::TypeBuilder<cameraRotateAroundTarget>& type) {
    type.Field("target", &cameraRotateAroundTarget::target)
        .Field("distance", &cameraRotateAroundTarget::distance)
        .Field("xSpeed", &cameraRotateAroundTarget::xSpeed)
        .Field("ySpeed", &cameraRotateAroundTarget::ySpeed)
        .Field("yMinLimit", &cameraRotateAroundTarget::yMinLimit)
        .Field("yMaxLimit", &cameraRotateAroundTarget::yMaxLimit)
        .Field("zoomRate", &cameraRotateAroundTarget::zoomRate)
        .Field("heightOffset", &cameraRotateAroundTarget::heightOffset)
        .Field("yaw", &cameraRotateAroundTarget::yaw)
        .Field("pitch", &cameraRotateAroundTarget::pitch);
}

// A single turn is added or taken away: 400 becomes 40 and -370 becomes -10 before the clamp.
float cameraRotateAroundTarget::ClampAngle(float angle, float min, float max) {
    if (angle < -360.0f) angle += 360.0f;
    if (angle > 360.0f) angle -= 360.0f;
    return engine::Mathf::Clamp(angle, min, max);
}

void cameraRotateAroundTarget::Start() {
    // A scene object of that name replaces an assigned target; without one the assigned target
    // stays.
    if (engine::GameObject* found = engine::GameObject::Find(kTargetName)) target = &found->transform();
    const engine::Vector3 angles = transform().eulerAngles();
    yaw = angles.y;
    pitch = angles.x;
}

void cameraRotateAroundTarget::Update() {
    if (engine::Input::GetMouseButton(0) || !target) return;
    const float dt = engine::Time::deltaTime();
    yaw += engine::Input::GetAxis(kYawAxis) * xSpeed * dt;
    pitch -= engine::Input::GetAxis(kPitchAxis) * ySpeed * dt;
    // The step grows with the distance, so zooming feels even near and far. Axis 0.1, a 0.02 s
    // frame, rate 25 and distance 10 give a step of 0.5, so the distance becomes 9.5. Abs leaves
    // the direction to the axis sign alone.
    distance += -(engine::Input::GetAxis(kZoomAxis) * dt) * static_cast<float>(zoomRate) * engine::Mathf::Abs(distance);
    pitch = ClampAngle(pitch, static_cast<float>(yMinLimit), static_cast<float>(yMaxLimit));
    const engine::Quaternion rotation = engine::Quaternion::Euler(pitch, yaw, 0.0f);
    const engine::Vector3 at = target->position();
    const engine::Vector3 centre(at.x, at.y + heightOffset, at.z);
    transform().SetRotation(rotation);
    // Backs off from the centre along the rotated z axis, so the camera faces the centre at any
    // yaw and pitch.
    transform().SetPosition(rotation * engine::Vector3(0.0f, 0.0f, -distance) + centre);
}

}  // namespace game
