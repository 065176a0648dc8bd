// The knock-out's weighted part pick and the weight update of a reward, over a full part
// catalogue (every part identifier, three pirate-only, a few rare).

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/base/EnumInfo.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "game/state/PartDropTable.h"

namespace {

// Slot 0 of need stays 0 and has no part, so both containers can be indexed by the raw identifier.
// Identifier 25, for example, is rare (25 % 5 == 0), gets 2 + 25 % 7 = 6 as its float and a need
// of 1 + 25 % 4 = 2.
struct Catalogue {
    game::PartDropTable::PartMap parts;
    std::vector<int> need;
    Catalogue() {
        const int count = engine::EnumCount<game::WeaponPartID>();
        need.assign(static_cast<std::size_t>(count), 0);
        for (int i = 1; i < count; ++i) {
            const auto id = static_cast<game::WeaponPartID>(i);
            const bool pirate = i >= 26 && i <= 28;
            const bool rare = !pirate && i % 5 == 0;
            parts[id] = std::make_unique<game::WeaponPartInfo>(id, 2.0f + static_cast<float>(i % 7), rare, pirate, 10);
            need[static_cast<std::size_t>(i)] = 1 + i % 4;
        }
    }
};

// The table is built once, before the loop, so only the picks are timed; the fixed seed starts
// each run from the same random state.
void BM_StatePickBossDroppedPart(benchmark::State& state) {
    engine::Log::SetPrintEnabled(false);
    engine::Random::InitState(3);
    Catalogue catalogue;
    game::PartDropTable table;
    table.Build(catalogue.need, catalogue.parts);
    for (auto _ : state) benchmark::DoNotOptimize(table.PickBossDrop());
}
BENCHMARK(BM_StatePickBossDroppedPart);

// Each pass takes a fresh copy of need, so no change to it can carry into the next; that copy is
// inside the timed loop and counts towards the figure.
void BM_StateRebuildAndLowerPartWeights(benchmark::State& state) {
    engine::Log::SetPrintEnabled(false);
    Catalogue catalogue;
    game::PartDropTable table;
    for (auto _ : state) {
        std::vector<int> need = catalogue.need;
        table.Build(need, catalogue.parts);
        table.Lower(game::WeaponPartID::Gear, need, catalogue.parts);
        benchmark::DoNotOptimize(table.all().back());
    }
}
BENCHMARK(BM_StateRebuildAndLowerPartWeights);

}  // namespace
BENCHMARK_MAIN();
