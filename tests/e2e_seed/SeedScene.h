#pragma once
// A new game built in-process on a fixed clock and seed, whose save a run then starts from: the
// caller sets what the player should already have on model() and calls Save(). Shared by the
// save seeder and the run tests that seed their own saves.
#include <filesystem>
#include <memory>

#include "engine/base/DateTime.h"
#include "engine/base/Random.h"
#include "engine/base/WallClock.h"
#include "engine/core/Scene.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/resources/Resources.h"
#include "engine/services/Environment.h"
#include "engine/services/Services.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/UISystem.h"
#include "game/play/PlaySceneBuilder.h"
#include "game/state/GameModel.h"

namespace brakkel_seed {

class SeedScene {
public:
    SeedScene(const std::filesystem::path& saves, const char* startTime) {
        engine::WallClock::SetFixed(*engine::DateTime::ParseIso8601(startTime));
        engine::Random::InitState(7);
        engine::Resources::Configure({BRAKKEL_DATA_DIR, "-"});
        engine::Services::InstallDesktop(engine::ProcessEnvironment(), saves, true);
        game::GameModel::dataFolder = BRAKKEL_DATA_DIR;
        scene_->AddSystem(std::make_unique<engine::InputSystem>());
        scene_->AddSystem(std::make_unique<engine::UISystem>());
        scene_->AddSystem(std::make_unique<engine::PhysicsSystem>());
        scene_->AddSystem(std::make_unique<engine::TweenSystem>());
        scene_->SetRenderEnabled(false);
        built_ = game::BuildPlayScene(*scene_, {"Machete"});
        for (int i = 0; i < 30; ++i) scene_->RunFrame(1.0 / 60.0);
    }
    ~SeedScene() { Close(); }
    SeedScene(const SeedScene&) = delete;
    SeedScene& operator=(const SeedScene&) = delete;

    game::GameModel& model() { return *built_.model; }
    /// Writes the save and closes the game, giving the clock and data folder back.
    void Save() {
        if (!scene_) return;
        built_.model->SaveGame();
        Close();
    }

private:
    void Close() {
        if (!scene_) return;
        scene_->Close();
        scene_.reset();
        game::GameModel::dataFolder = "data";
        engine::WallClock::UseSystem();
    }

    std::unique_ptr<engine::Scene> scene_ = std::make_unique<engine::Scene>();
    game::PlaySceneBuilder::Built built_;
};

}  // namespace brakkel_seed
