#pragma once
// Gathers input at the top of every frame and delivers the application's pause to the scene.

#include "engine/core/EngineSystem.h"

namespace engine {

class InputSystem : public EngineSystem {
public:
    InputSystem();
    ~InputSystem() override;
    std::string_view SystemName() const override { return "input"; }
    void OnFrameBegin(Scene& scene) override;
};

}  // namespace engine
