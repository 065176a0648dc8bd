#pragma once
// A headless scene with physics and tweens, stepped 0.02 s per frame, and a silent audio
// backend that records what was played.

#include <gtest/gtest.h>

#include <memory>

#include "engine/audio/Audio.h"
#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenSystem.h"
#include "game/state/GameModel.h"

namespace game::testing {

inline constexpr double kFrame = 0.02;

class ToolkitScene : public ::testing::Test {
protected:
    ToolkitScene() {
        engine::Audio::SetBackend(nullptr);
        engine::Audio::SetMasterVolume(1.0f);
        engine::Random::InitState(42);
        engine::Tween::Clear();
        GameModel::gameVolume = 1.0f;
        GameModel::language = Language::English;
        scene.AddSystem(std::make_unique<engine::PhysicsSystem>());
        scene.AddSystem(std::make_unique<engine::TweenSystem>());
    }
    ~ToolkitScene() override {
        engine::Tween::Clear();
        engine::Audio::SetBackend(nullptr);
    }

    /// Runs frames until `seconds` of game time have passed.
    void RunSeconds(double seconds) {
        const int frames = static_cast<int>(seconds / kFrame + 0.5);
        for (int i = 0; i < frames; ++i) scene.RunFrame(kFrame);
    }

    engine::Scene scene;
};

}  // namespace game::testing
