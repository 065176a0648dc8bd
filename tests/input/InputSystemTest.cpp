/*
 * Plays a parsed touch script and two window focus events through an InputSystem in a scene, and
 * checks what a component on a game object gets to see of them. Input is reached through static
 * calls and keeps its state, so the test resets it before and after. The script is set before the
 * frames run, and each focus event is handed over just before the frame that should report it.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"

using namespace engine;

namespace {

// Records what a game component sees each frame.
class TouchProbe : public Component {
    BRAKKEL_COMPONENT(TouchProbe, Component)
public:
    std::vector<int> began;  // frames with a Began touch
    std::vector<bool> pauses;
    void Update() override {
        for (const Touch& touch : Input::touches()) {
            if (touch.phase == TouchPhase::Began) began.push_back(Time::frameCount());
        }
    }
    void OnApplicationPause(bool paused) override { pauses.push_back(paused); }
};

}  // namespace

TEST(InputSystem, ScriptedTouchesAndPauseReachTheGame) {
    Input::Reset();
    Input::SetScreenSize(800, 600);
    Scene scene;
    scene.AddSystem(std::make_unique<InputSystem>());
    TouchProbe* probe = scene.CreateGameObject("probe").AddComponent<TouchProbe>();
    Input::SetScript(*InputScript::Parse(R"([
        {"frame": 3, "finger": 0, "phase": "began", "x": 1, "y": 1},
        {"frame": 4, "finger": 0, "phase": "ended", "x": 1, "y": 1},
        {"time": 0.2, "finger": 1, "phase": "began", "x": 1, "y": 1}])"));
    scene.RunFrames(15);
    // Finger 0's entry for frame 4 is an end, so it adds no number here.
    EXPECT_EQ(probe->began, (std::vector<int>{3, 12}));  // frame 12 is the first at 0.2 s of game time

    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    Input::HandleSdlEvent(focus);
    // A frame runs between the two focus events, so each change reaches the probe as a call of its
    // own.
    scene.RunFrame();
    focus.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
    Input::HandleSdlEvent(focus);
    scene.RunFrame();
    EXPECT_EQ(probe->pauses, (std::vector<bool>{true, false}));
    Input::Reset();
}
