// A save made by the game itself for a run test to start from: the running scene is built over
// SAVES with the seeded clock and random stream, ADJUST changes the model as a player who has
// played a while has it, and the game saves.
#pragma once

#include <filesystem>
#include <functional>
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

namespace e2e {

inline void SeedSave(const std::filesystem::path& saves, const char* startTime,
                     const std::function<void(game::GameModel&)>& adjust) {
    engine::WallClock::SetFixed(*engine::DateTime::ParseIso8601(startTime));
    engine::Random::InitState(7);
    engine::Resources::Configure({BRAKKEL_DATA_DIR, "-"});
    engine::Services::InstallDesktop(engine::ProcessEnvironment(), saves, true);
    game::GameModel::dataFolder = BRAKKEL_DATA_DIR;
    auto scene = std::make_unique<engine::Scene>();
    scene->AddSystem(std::make_unique<engine::InputSystem>());
    scene->AddSystem(std::make_unique<engine::UISystem>());
    scene->AddSystem(std::make_unique<engine::PhysicsSystem>());
    scene->AddSystem(std::make_unique<engine::TweenSystem>());
    scene->SetRenderEnabled(false);
    const auto built = game::BuildPlayScene(*scene, {"Machete"});
    for (int i = 0; i < 30; ++i) scene->RunFrame(1.0 / 60.0);
    adjust(*built.model);
    built.model->SaveGame();
    scene->Close();
    scene.reset();
    game::GameModel::dataFolder = "data";
    engine::WallClock::UseSystem();
}

}  // namespace e2e
