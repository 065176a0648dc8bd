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
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderWorld.h"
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

    /// Adds an off-screen canvas of width x height and a main camera looking at it; null when
    /// no canvas can be made (the caller skips its picture).
    engine::RenderSystem* AddPictureCamera(int width, int height, const char* title, float orthographicSize,
                                           const engine::Color& background) {
        auto display = engine::Display::Create({true, width, height, title});
        if (!display) return nullptr;
        auto& render = static_cast<engine::RenderSystem&>(scene.AddSystem(
            std::make_unique<engine::RenderSystem>(std::move(display), engine::RenderWorld::Main(), "")));
        engine::GameObject& eye = scene.CreateGameObject("Main Camera");
        eye.SetTag("MainCamera");
        eye.transform().SetPosition({0, 0, -10});
        auto* camera = eye.AddComponent<engine::Camera>();
        camera->orthographicSize = orthographicSize;
        camera->clearColor = true;
        camera->backgroundColor = background;
        return &render;
    }

    engine::Scene scene;
};

}  // namespace game::testing
