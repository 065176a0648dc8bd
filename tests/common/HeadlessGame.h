#pragma once
// The whole built game in a scene that draws nothing: input, interface, physics and tweens, the
// play scene with the HUD and the saved stage, settled for half a second. The caller sets up the
// folders, clock and random stream first; Close (or the end of the object) closes the game and
// gives the data folder back. Tests and benchmarks both start from it.
#include <memory>
#include <string>

#include "engine/core/Scene.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/UISystem.h"
#include "game/play/PlayScene.h"
#include "game/play/PlaySceneBuilder.h"
#include "game/state/GameModel.h"

namespace game::testing {

class HeadlessGame {
public:
    static constexpr double kFrame = 1.0 / 60.0;

    explicit HeadlessGame(const std::string& weapon = "Machete", int settleFrames = 30) {
        GameModel::dataFolder = BRAKKEL_DATA_DIR;
        AddGameSystems(*scene_);
        scene_->SetRenderEnabled(false);
        built_ = BuildPlayScene(*scene_, {weapon});
        RunFrames(settleFrames);
    }
    ~HeadlessGame() { Close(); }
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    /// The systems the game runs on, drawing aside: input, interface, physics, tweens.
    static void AddGameSystems(engine::Scene& scene) {
        scene.AddSystem(std::make_unique<engine::InputSystem>());
        scene.AddSystem(std::make_unique<engine::UISystem>());
        scene.AddSystem(std::make_unique<engine::PhysicsSystem>());
        scene.AddSystem(std::make_unique<engine::TweenSystem>());
    }

    engine::Scene& scene() { return *scene_; }
    GameModel& model() { return *built_.model; }
    PlayScene& playScene() { return *built_.playScene; }
    bool open() const { return scene_ != nullptr; }

    void RunFrames(int frames) {
        for (int i = 0; i < frames; ++i) scene_->RunFrame(kFrame);
    }
    void Close() {
        if (!scene_) return;
        scene_->Close();
        scene_.reset();
        GameModel::dataFolder = "data";
    }

private:
    std::unique_ptr<engine::Scene> scene_ = std::make_unique<engine::Scene>();
    PlaySceneBuilder::Built built_;
};

}  // namespace game::testing
