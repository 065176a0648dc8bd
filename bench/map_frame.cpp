// The built game's frame with the world map open and its decorations alive (the flock of ten
// steering a third at a time, two flying birds, the robot on its paths), drawing nothing.
#include <benchmark/benchmark.h>

#include "game/state/PlayerInfo.h"
#include "game/ui/HUD.h"
#include "game/ui/MapBirdyScript.h"
#include "game/ui/MapPanel.h"
#include "tests/common/HeadlessGame.h"
#include "tests/play/GameFolders.h"

namespace {

void BM_MapFrame(benchmark::State& state) {
    game::testing::GameFolders folders("bench_map", 3);
    game::testing::HeadlessGame headless;
    headless.model().playerInfo().level = 12;
    game::HUD::Find()->LoadMap();
    headless.RunFrames(120);
    for (auto _ : state) headless.RunFrames(1);
    state.counters["birds"] = static_cast<double>(game::MapBirdyScript::allBirds.size());
    state.counters["mapOpen"] = game::MapPanel::current ? 1 : 0;
}
BENCHMARK(BM_MapFrame)->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace

BENCHMARK_MAIN();
