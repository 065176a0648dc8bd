// Costs of the photo path (decode, scale to the stored size, JPEG encode) and of reading a
// server reply.
#include <benchmark/benchmark.h>

#include "engine/image/Image.h"
#include "engine/services/CurlHttpClient.h"
#include "engine/services/JsonValue.h"

namespace {

// Red rises with x and green with y, each reaching 254 at most: at width 1024 the last column
// gives 1023 * 255 / 1024 = 254. The XOR in blue changes from pixel to pixel, so the encoders get
// fine detail as well as smooth slopes.
engine::Image Gradient(int width, int height) {
    engine::Image image(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            image.SetPixel(x, y, engine::Rgba8{std::uint8_t(x * 255 / width), std::uint8_t(y * 255 / height),
                                               std::uint8_t((x ^ y) & 255), 255});
        }
    }
    return image;
}

void BM_DecodeJpeg1024(benchmark::State& state) {
    // The encoding happens once, outside the loop, so only decoding is timed.
    const auto jpeg = Gradient(1024, 683).EncodeToJpeg(100);
    for (auto _ : state) benchmark::DoNotOptimize(engine::Image::Decode(jpeg));
}
BENCHMARK(BM_DecodeJpeg1024)->Unit(benchmark::kMillisecond);

void BM_EncodeJpeg1024(benchmark::State& state) {
    const auto image = Gradient(1024, 683);
    for (auto _ : state) benchmark::DoNotOptimize(image.EncodeToJpeg(100));
}
BENCHMARK(BM_EncodeJpeg1024)->Unit(benchmark::kMillisecond);

void BM_EncodePng256(benchmark::State& state) {
    const auto image = Gradient(256, 256);
    for (auto _ : state) benchmark::DoNotOptimize(image.EncodeToPng());
}
BENCHMARK(BM_EncodePng256)->Unit(benchmark::kMillisecond);

void BM_Resize(benchmark::State& state) {
    // Argument 0 picks Point and 1 picks Bilinear, giving one result row per filter.
    const auto filter = state.range(0) == 0 ? engine::ResizeFilter::Point : engine::ResizeFilter::Bilinear;
    const auto image = Gradient(3000, 2000);
    // 3000 x 2000 scaled to a width of 1024 gives a height of 682.67, rounded to 683, so the
    // proportions hold. The source is const, so each pass starts from the full size.
    for (auto _ : state) benchmark::DoNotOptimize(image.Resized(1024, 683, filter));
}
BENCHMARK(BM_Resize)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_FaceCropPoint256(benchmark::State& state) {
    const auto image = Gradient(1000, 1000);
    for (auto _ : state) benchmark::DoNotOptimize(image.Resized(256, 256, engine::ResizeFilter::Point));
}
BENCHMARK(BM_FaceCropPoint256)->Unit(benchmark::kMicrosecond);

void BM_DecodeServerReply(benchmark::State& state) {
    std::string reply = "{";
    // Numbers are sent as quoted text with six decimals: serverVar77 is "115.500000". Each entry
    // ends in a comma, so the version member has to follow to close the object as valid JSON.
    for (int i = 0; i < 120; ++i) reply += "\"serverVar" + std::to_string(i) + "\": \"" + std::to_string(i * 1.5) + "\",";
    reply += "\"version\": \"2.8\"}";
    for (auto _ : state) {
        const auto decoded = engine::JsonValue::DecodeObject(reply);
        // Reads one value back as a float, so the lookup and conversion are timed with the
        // decoding. The key has to be among the 120 built above.
        benchmark::DoNotOptimize(decoded->Find("serverVar77")->AsFloat());
    }
}
BENCHMARK(BM_DecodeServerReply)->Unit(benchmark::kMicrosecond);

void BM_EncodeUploadForm(benchmark::State& state) {
    engine::FormFields fields;
    // Each value contains a space, which form encoding has to escape, so the encoder does more
    // than copy.
    for (int i = 0; i < 80; ++i) fields.emplace_back("field" + std::to_string(i), "value " + std::to_string(i));
    for (auto _ : state) benchmark::DoNotOptimize(engine::CurlHttpClient::EncodeForm(fields));
}
BENCHMARK(BM_EncodeUploadForm)->Unit(benchmark::kMicrosecond);

}  // namespace
BENCHMARK_MAIN();
