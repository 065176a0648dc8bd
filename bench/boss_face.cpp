// The custom face from a 4000 x 3000 photo: the framed square scaled to 256 x 256 and masked,
// on one thread against one slice per processor.
#include <benchmark/benchmark.h>

#include "engine/image/Image.h"
#include "game/boss/CustomFace.h"
#include "game/boss/TextureScale.h"

namespace {

engine::Image Photo() {
    engine::Image photo(4000, 3000);
    for (int y = 0; y < 3000; y += 7)
        for (int x = 0; x < 4000; x += 5) photo.SetPixel(x, y, {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 90, 255});
    return photo;
}

// Arg: worker slices (0 = one per processor). The whole photo is scaled, the heaviest case.
void BM_FaceScaleAndMask(benchmark::State& state) {
    const engine::Image photo = Photo();
    const int slices = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        engine::Image face = photo;
        state.ResumeTiming();
        game::TextureScale::Bilinear(face, game::CustomFace::kFaceSize, game::CustomFace::kFaceSize, slices);
        game::CustomFace::Mask(face);
        benchmark::DoNotOptimize(face.GetPixels().data());
    }
}
BENCHMARK(BM_FaceScaleAndMask)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// The photo kept at full size: 4000 x 3000 to 2000 x 1500, where the threads have work to share.
void BM_HalveThePhoto(benchmark::State& state) {
    const engine::Image photo = Photo();
    const int slices = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        engine::Image half = photo;
        state.ResumeTiming();
        game::TextureScale::Point(half, 2000, 1500, slices);
        benchmark::DoNotOptimize(half.GetPixels().data());
    }
}
BENCHMARK(BM_HalveThePhoto)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
