#pragma once
// The running game's scene for the feel tests: built as the executable builds it, in a fresh
// save folder, stepped one 0.02 s physics step per frame, with a finger that presses, drags and
// lets go in world coordinates, and a watch on how far the boss's joints stretch.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>

#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/Camera.h"
#include "game/boss/BossScript.h"
#include "game/boss/RigGapMeter.h"
#include "game/play/PlayScene.h"
#include "game/play/PlaySceneBuilder.h"
#include "tests/feel/FeelTypes.h"
#include "tests/play/GameFolders.h"

namespace game::testing {

inline constexpr float kFeelStep = 0.02f;

class FeelScene : public ::testing::Test {
protected:
    void Build(const char* weapon, int seed = 7) {
        folders_.emplace("feel", seed);
        scene_ = std::make_unique<engine::Scene>();
        scene_->AddSystem(std::make_unique<engine::InputSystem>());
        scene_->AddSystem(std::make_unique<engine::PhysicsSystem>());
        built_ = BuildPlayScene(*scene_, {weapon});
        Step(60);  // the stage loads, the boss spawns and settles
        gaps_.Reset();
    }
    void TearDown() override {
        if (scene_) scene_->Close();
        scene_.reset();
        folders_.reset();
    }

    PlayScene& play() const { return *built_.playScene; }
    BossScript* boss() const { return play().GetBoss(); }

    /// Runs frames, measuring the boss's joints after each.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            scene_->RunFrame(kFeelStep);
            if (BossScript* b = boss()) gaps_.Measure(*b);
        }
    }
    void StepSeconds(float seconds) { Step(static_cast<int>(seconds / kFeelStep + 0.5f)); }

    engine::Vector2 Screen(const engine::Vector3& world) const {
        const engine::Vector3 s = play().mainCamera->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    void Touch(engine::TouchPhase phase, const engine::Vector3& world, int finger = 0) {
        engine::Input::InjectTouch(finger, phase, Screen(world));
        Step();
    }
    /// Presses at FROM, moves the finger to TO at SPEED metres a second, and lets go there after
    /// HOLD more frames (the finger stays at TO).
    void Drag(const engine::Vector3& from, const engine::Vector3& to, float speed, int hold = 0) {
        Touch(engine::TouchPhase::Began, from);
        const engine::Vector3 way = to - from;
        const int frames = std::max(1, static_cast<int>(way.magnitude() / (speed * kFeelStep) + 0.5f));
        for (int i = 1; i <= frames; ++i) {
            Touch(engine::TouchPhase::Moved, from + way * (static_cast<float>(i) / static_cast<float>(frames)));
        }
        for (int i = 0; i < hold; ++i) Touch(engine::TouchPhase::Stationary, to);
        Touch(engine::TouchPhase::Ended, to);
    }

    /// The worst joint stretch since the last reset, in boss heights.
    float worstGap() const { return gaps_.worst(); }
    void ResetGaps() { gaps_.Reset(); }

    std::optional<GameFolders> folders_;
    std::unique_ptr<engine::Scene> scene_;
    PlaySceneBuilder::Built built_;
    RigGapMeter gaps_;
};

}  // namespace game::testing
