// Frame overhead of the scene loop: 10,000 objects, each with one component that overrides
// Update, plus the same scene with idle components (not ticked at all) for comparison.

#include <benchmark/benchmark.h>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

namespace {

using namespace engine;

struct Spinner : Behaviour {
    float angle = 0.0f;
    void Update() override { angle += 1.0f; }
};

struct Idle : Behaviour {};

template <typename C>
void BM_Frame(benchmark::State& state) {
    Scene scene;
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) scene.CreateGameObject("Object").AddComponent<C>();
    scene.RunFrame();  // Awake and Start are behind us
    for (auto _ : state) scene.RunFrame();
    state.counters["objects"] = count;
}

void BM_FrameWithTransformWrites(benchmark::State& state) {
    Scene scene;
    struct Mover : Behaviour {
        void Update() override { transform().SetLocalPosition(transform().localPosition() + Vector3(0.01f, 0, 0)); }
    };
    for (int i = 0; i < 10000; ++i) scene.CreateGameObject("Object").AddComponent<Mover>();
    scene.RunFrame();
    for (auto _ : state) scene.RunFrame();
}

BENCHMARK_TEMPLATE(BM_Frame, Spinner)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_Frame, Idle)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameWithTransformWrites)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
