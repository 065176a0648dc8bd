/*
 * Hands the frame number, game time and unscaled delta to Input as each frame begins, and forwards
 * pauses to the active scene while the system lives.
 */
#include "engine/input/InputSystem.h"

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"

namespace engine {

InputSystem::InputSystem() {
    Input::SetPauseHandler([](bool paused) {
        if (Scene* scene = Scene::Active()) scene->ApplicationPause(paused);
    });
}

InputSystem::~InputSystem() { Input::SetPauseHandler(nullptr); }

void InputSystem::OnFrameBegin(Scene&) {
    Input::BeginFrame(Time::frameCount(), Time::timeAsDouble(), Time::unscaledDeltaTime());
}

}  // namespace engine
