// Start-up cost of the resource folder: every sprite collection (atlases), font, clip, path,
// material, texture and prefab of data/, cold (empty atlas cache: every drawing rasterised)
// and warm (atlases read from the cache). Prefabs that name game components do not build here
// (the game's types are not linked); they are a small share of the work.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>

#include "engine/base/Log.h"
#include "engine/core/Scene.h"
// The engine component types the data's prefabs use, registered by including them.
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/ResourceDatabase.h"

namespace {

namespace fs = std::filesystem;
using engine::ResourceKind;

fs::path FreshCacheDir() {
    static std::mt19937_64 rng(42);
    return fs::temp_directory_path() / ("brakkel-bench-atlas-" + std::to_string(rng()));
}

int LoadEverything(engine::ResourceDatabase& db) {
    int loaded = 0;
    for (const ResourceKind kind : {ResourceKind::SpriteCollection, ResourceKind::Font, ResourceKind::Material,
                                    ResourceKind::AudioClip, ResourceKind::Path, ResourceKind::Texture,
                                    ResourceKind::TextAsset, ResourceKind::Prefab}) {
        for (const std::string& name : db.Index().NamesOf(kind)) {
            std::vector<std::string> errors;
            loaded += db.LoadUncached(name, kind, errors) != nullptr ? 1 : 0;
        }
    }
    return loaded;
}

void StartUp(benchmark::State& state, bool warm) {
    engine::Log::SetPrintEnabled(false);
    const fs::path cache = FreshCacheDir();
    if (warm) {
        engine::Scene scene;
        engine::ResourceDatabase db({BRAKKEL_DATA_DIR, cache});
        LoadEverything(db);  // fills the cache
    }
    int loaded = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (!warm) fs::remove_all(cache);
        engine::Scene scene;
        state.ResumeTiming();
        engine::ResourceDatabase db({BRAKKEL_DATA_DIR, cache});
        loaded = LoadEverything(db);
        benchmark::DoNotOptimize(loaded);
    }
    state.counters["assets"] = loaded;
    fs::remove_all(cache);
}

void BM_StartUpCold(benchmark::State& state) { StartUp(state, false); }
void BM_StartUpWarm(benchmark::State& state) { StartUp(state, true); }

}  // namespace

BENCHMARK(BM_StartUpCold)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_StartUpWarm)->Unit(benchmark::kMillisecond)->Iterations(10);

BENCHMARK_MAIN();
