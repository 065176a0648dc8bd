/*
 * Feeds the play scene with finger events and the physics with tilt. A touch or the mouse passes
 * through TouchesUpdate into TouchBegan, which stores the start point that later moves and the
 * lift hand on with the current point. The static switches for touch and gravity are read every
 * frame, so a change takes effect without access to the component.
 */
#include "game/play/PlaySceneController.h"

#include <algorithm>
#include <string>

#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/UISystem.h"
#include "engine/physics/Physics.h"
#include "game/play/PlayScene.h"

namespace game {

void PlaySceneController::Reflect(engine::TypeBuilder<PlaySceneController>& type) {
    type.Field("useMouse", &PlaySceneController::useMouse);
}

void PlaySceneController::Start() { touchStartPoints = {}; }

// While gravity is enabled it is written anew each frame, so a value set directly on the physics
// lasts only until the next Update.
void PlaySceneController::Update() {
    TouchesUpdate();
    if (isGravityEnabled) engine::Physics::SetGravity(GravityFor(engine::Input::acceleration()));
}

// The sign of x decides the side and y the strength; z is ignored. With gravity 9.8, a reading of
// (0.5, -1, 0) gives t = -1 and (1.225, -9.8, 0), while (-0.5, -1, 0) gives -1.225 sideways.
engine::Vector3 PlaySceneController::GravityFor(const engine::Vector3& a) {
    const float t = a.x < 0.0f ? -a.y : a.y;
    return {-t * gravity / 8.0f, -gravity, 0.0f};
}

void PlaySceneController::TouchesUpdate() {
    const int count = isTouchEnabled ? std::min(engine::Input::touchCount(), maxTouches) : 0;
    for (int i = 0; i < count; ++i) {
        const engine::Touch touch = engine::Input::GetTouch(i);
        // Set before the checks below, so even a touch the interface swallowed ends mouse input.
        useMouse = false;
        // The id indexes touchStartPoints, whose seven slots allow 0 to 6.
        if (touch.fingerId < 0 || touch.fingerId > maxTouches) continue;
        if (engine::UISystem::IsSwallowed(touch.fingerId)) continue;  // the interface took it
        const engine::Vector3 p{touch.position.x, touch.position.y, 0.0f};
        switch (touch.phase) {
            case engine::TouchPhase::Began: TouchBegan(touch.fingerId, p); break;
            case engine::TouchPhase::Moved:
            // A resting finger is reported as moved too, so the play scene hears of it every
            // frame.
            case engine::TouchPhase::Stationary: TouchMoved(touch.fingerId, p); break;
            case engine::TouchPhase::Ended:
            // A cancelled touch ends like a lifted one, so a drag is not left open.
            case engine::TouchPhase::Canceled: TouchEnded(touch.fingerId, p); break;
        }
    }
    if (!useMouse || !isTouchEnabled || engine::UISystem::IsSwallowed(engine::Input::kMouseFingerId)) return;
    const engine::Vector3 mouse = engine::Input::mousePosition();
    const engine::Vector3 p{mouse.x, mouse.y, 0.0f};
    constexpr int kMouseFinger = maxTouches;
    // The chain sends one event per frame: on the frame of the press the button also counts as
    // held, and separate tests would report a move as well.
    if (engine::Input::GetMouseButtonDown(0)) {
        TouchBegan(kMouseFinger, p);
    } else if (engine::Input::GetMouseButtonUp(0)) {
        TouchEnded(kMouseFinger, p);
    } else if (engine::Input::GetMouseButton(0)) {
        TouchMoved(kMouseFinger, p);
    }
}

void PlaySceneController::TouchBegan(int finger, const engine::Vector3& point) {
    touchStartPoints[static_cast<std::size_t>(finger)] = point;
    if (PlayScene* scene = PlayScene::instance.Get()) scene->TouchBegan(finger, point);
}

void PlaySceneController::TouchMoved(int finger, const engine::Vector3& point) {
    if (PlayScene* scene = PlayScene::instance.Get()) {
        scene->TouchMoved(finger, touchStartPoints[static_cast<std::size_t>(finger)], point);
    }
}

void PlaySceneController::TouchEnded(int finger, const engine::Vector3& point) {
    if (PlayScene* scene = PlayScene::instance.Get()) {
        scene->TouchEnded(finger, touchStartPoints[static_cast<std::size_t>(finger)], point);
    }
}

void PlaySceneController::SetTouchEnabled(bool enabled) {
    isTouchEnabled = enabled;
    engine::Log::Info(std::string("Touch enabled: ") + (enabled ? "true" : "false"));
}

// Zero switches the tilt off and clears the physics gravity at once, since Update no longer writes
// it. Another value reaches the physics with the next Update.
void PlaySceneController::SetGravity(float g) {
    if (g != 0.0f) {
        gravity = g;
        isGravityEnabled = true;
    } else {
        gravity = 0.0f;
        isGravityEnabled = false;
        engine::Physics::SetGravity(engine::Vector3::zero);
    }
}

}  // namespace game
