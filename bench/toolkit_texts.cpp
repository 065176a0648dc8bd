// Costs of reading the text table at start-up and of the lookups and weighted draws made
// during play.
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "game/state/Language.h"
#include "game/toolkit/Localization.h"
#include "game/toolkit/OrloTool.h"

namespace {

// Times loading the text table, looking up strings and drawing weighted indices. The file is read
// whole before a timed loop starts, so disk access is not measured; a file that cannot be opened
// gives an empty string. The localization table is static and outlives a benchmark, so those that
// use it clear it first.
std::string ReadTextTable() {
    std::ifstream file(std::string(BRAKKEL_DATA_DIR) + "/tables/texts.csv", std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

void LoadTextTable(benchmark::State& state) {
    engine::Log::SetPrintEnabled(false);
    const std::string table = ReadTextTable();
    for (auto _ : state) {
        // Cleared in each pass so that the load starts from an empty table; the clearing is
        // therefore timed too.
        game::Localization::Clear();
        game::Localization::LoadTable(table);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(table.size()));
}
BENCHMARK(LoadTextTable);

void LookUpText(benchmark::State& state) {
    game::Localization::Clear();
    game::Localization::LoadTable(ReadTextTable());
    int id = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(game::Localization::GetLocalizedString(id, game::Language::Japanese));
        // Cycles the ids 1 to 12: 11 gives 12, and 12 gives 1 again.
        id = id % 12 + 1;
    }
}
BENCHMARK(LookUpText);

void WeightedDraw(benchmark::State& state) {
    std::vector<float> weights(static_cast<std::size_t>(state.range(0)), 1.0f);
    const std::vector<float> sums = game::OrloTool::GetIncrementalArray(weights);
    engine::Random::InitState(1);
    for (auto _ : state) benchmark::DoNotOptimize(game::OrloTool::GetRandomIndexFromIncrementalArray(sums));
}
BENCHMARK(WeightedDraw)->Arg(10)->Arg(300);

}  // namespace
BENCHMARK_MAIN();
