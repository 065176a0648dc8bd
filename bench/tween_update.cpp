// Cost of advancing many tweens per frame.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenPath.h"

using namespace engine;

// Times one tween update over many objects, each with a move and a scale tween, and the evaluation
// of points on a five-node path. The tweens are held statically, so they are started only when
// none are left, and cleared before the scene that owns their targets is destroyed.
static void TweenFrame(benchmark::State& state) {
    Scene scene;
    std::vector<GameObject*> objects;
    for (int i = 0; i < state.range(0); ++i) objects.push_back(&scene.CreateGameObject("tweened"));
    for (auto _ : state) {
        // Starting tweens is kept off the clock. A duration of 1000 advanced by 1/60 lasts about
        // 60000 updates, so refills are rare.
        state.PauseTiming();
        if (Tween::Count() == 0) {
            for (GameObject* object : objects) {
                TweenOptions options;
                options.easing = 41;
                Tween::MoveTo(*object, {5, 5, 0}, 1000.0f, options);
                Tween::ScaleTo(*object, {2, 2, 2}, 1000.0f);
            }
        }
        state.ResumeTiming();
        Tween::Update(1.0f / 60.0f);
    }
    Tween::Clear();
}
BENCHMARK(TweenFrame)->Arg(1000)->Unit(benchmark::kMicrosecond);

static void PathPoint(benchmark::State& state) {
    const std::vector<Vector3> nodes = {{0, 0, 0}, {1, 2, 0}, {2, 0, 0}, {3, 2, 0}, {4, 0, 0}};
    float t = 0.0f;
    for (auto _ : state) {
        benchmark::DoNotOptimize(TweenPath::PointOnPath(nodes, t));
        t = t > 1.0f ? 0.0f : t + 0.001f;
    }
}
BENCHMARK(PathPoint);

BENCHMARK_MAIN();
