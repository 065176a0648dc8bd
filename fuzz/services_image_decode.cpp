// Untrusted image bytes (a dropped photo, a cached file) through the header probe and decoder.
#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/base/Log.h"
#include "engine/image/Image.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        engine::Log::SetPrintEnabled(false);
        return true;
    }();
    (void)quiet;
    engine::ImageLimits limits;
    limits.maxPixels = 4'000'000;  // keeps each run small; the bound itself is what is under test
    const std::span<const std::uint8_t> bytes(data, size);
    (void)engine::ImageHeader::Probe(bytes);
    // The end-marker walk sees every input as either format, not only the probed one.
    (void)engine::ImageHeader::IsComplete(bytes, engine::ImageFormat::Png);
    (void)engine::ImageHeader::IsComplete(bytes, engine::ImageFormat::Jpeg);
    if (auto image = engine::Image::Decode(bytes, limits)) {
        (void)image->Resized(7, 5, engine::ResizeFilter::Bilinear);
    }
    return 0;
}
