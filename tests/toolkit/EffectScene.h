#pragma once
// The toolkit scene with input gathered each frame (for the mouse-driven effect scripts) and
// small helpers to make an object carrying one component.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/base/Quaternion.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "tests/toolkit/ToolkitScene.h"

namespace game::testing {

class EffectScene : public ToolkitScene {
protected:
    EffectScene() {
        engine::Input::Reset();
        scene.AddSystem(std::make_unique<engine::InputSystem>());
    }
    ~EffectScene() override { engine::Input::Reset(); }

    /// A new object named NAME carrying a T.
    template <typename T>
    T& Make(const std::string& name) {
        return *scene.CreateGameObject(name).AddComponent<T>();
    }

    /// Runs frames until the game clock reads at least `seconds` (from the scene's start).
    void RunUntil(double seconds) {
        while (engine::Time::timeAsDouble() + 1e-9 < seconds) scene.RunFrame(kFrame);
    }

    static float AngleBetween(const engine::Quaternion& a, const engine::Quaternion& b) {
        return engine::Quaternion::Angle(a, b);
    }
};

}  // namespace game::testing
