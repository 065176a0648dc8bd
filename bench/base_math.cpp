// Costs of the value types the game leans on every frame.
#include <benchmark/benchmark.h>

#include "engine/base/Matrix4x4.h"
#include "engine/base/Quaternion.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"

using namespace engine;

static void QuaternionEulerRoundTrip(benchmark::State& state) {
    float angle = 0.0f;
    for (auto _ : state) {
        // The angle moves on by 0.37 each pass, so the conversions get new inputs: the second pass
        // builds Euler(0.37, 0.185, 0.74).
        const Quaternion q = Quaternion::Euler(angle, angle * 0.5f, angle * 2.0f);
        benchmark::DoNotOptimize(q.eulerAngles());
        angle += 0.37f;
    }
}
BENCHMARK(QuaternionEulerRoundTrip);

static void FlattenedLookRotation(benchmark::State& state) {
    Vector3 direction{1.0f, 0.3f, 0.0f};
    for (auto _ : state) {
        Quaternion q = Quaternion::LookRotation(direction, Vector3::back);
        // Clearing x and y leaves only the turn about the z axis. What remains is generally
        // shorter than unit length, hence the normalized() before it rotates a vector.
        q.x = 0.0f;
        q.y = 0.0f;
        benchmark::DoNotOptimize(q.normalized() * Vector3::up);
        direction.y += 0.001f;
    }
}
BENCHMARK(FlattenedLookRotation);

static void MatrixTrsInverse(benchmark::State& state) {
    // Built once outside the loop, so the timing covers the inverse and not TRS or Euler.
    const Matrix4x4 m = Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(10, 20, 30), {2, 2, 2});
    for (auto _ : state) benchmark::DoNotOptimize(m.inverse());
}
BENCHMARK(MatrixTrsInverse);

static void RandomRanges(benchmark::State& state) {
    Random::InitState(1);
    for (auto _ : state) {
        // Integer arguments here and float ones below pick different overloads; the reported time
        // is for the pair.
        benchmark::DoNotOptimize(Random::Range(0, 100));
        benchmark::DoNotOptimize(Random::Range(-1.0f, 1.0f));
    }
}
BENCHMARK(RandomRanges);

static void FormatFloat(benchmark::State& state) {
    float value = 0.1f;
    for (auto _ : state) {
        benchmark::DoNotOptimize(FormatNumber(value));
        // Varies the digits to format: 0.1, then about 1.47, then 2.84.
        value += 1.37f;
    }
}
BENCHMARK(FormatFloat);

BENCHMARK_MAIN();
