// The built game's frame with the world map open and its decorations alive (the flock of ten
// steering a third at a time, two flying birds, the robot on its paths), drawing nothing.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/Scene.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/UISystem.h"
#include "game/play/PlaySceneBuilder.h"
#include "game/state/GameModel.h"
#include "game/state/PlayerInfo.h"
#include "game/ui/HUD.h"
#include "game/ui/MapBirdyScript.h"
#include "game/ui/MapPanel.h"
#include "tests/play/GameFolders.h"

namespace {

void BM_MapFrame(benchmark::State& state) {
    game::testing::GameFolders folders("bench_map", 3);
    game::GameModel::dataFolder = BRAKKEL_DATA_DIR;
    auto scene = std::make_unique<engine::Scene>();
    scene->AddSystem(std::make_unique<engine::InputSystem>());
    scene->AddSystem(std::make_unique<engine::UISystem>());
    scene->AddSystem(std::make_unique<engine::PhysicsSystem>());
    scene->AddSystem(std::make_unique<engine::TweenSystem>());
    scene->SetRenderEnabled(false);
    const auto built = game::BuildPlayScene(*scene, {"Machete"});
    for (int i = 0; i < 30; ++i) scene->RunFrame(1.0 / 60.0);
    built.model->playerInfo().level = 12;
    game::HUD::Find()->LoadMap();
    for (int i = 0; i < 120; ++i) scene->RunFrame(1.0 / 60.0);
    for (auto _ : state) scene->RunFrame(1.0 / 60.0);
    state.counters["birds"] = static_cast<double>(game::MapBirdyScript::allBirds.size());
    state.counters["mapOpen"] = game::MapPanel::current ? 1 : 0;
    scene->Close();
    scene.reset();
    game::GameModel::dataFolder = "data";
}
BENCHMARK(BM_MapFrame)->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace

BENCHMARK_MAIN();
