#pragma once
// Size bounds applied before any pixel memory is reserved, so a hostile file cannot make us
// allocate gigabytes.

#include <cstddef>
#include <cstdint>

namespace engine {

struct ImageLimits {
    /// Largest accepted width or height, in pixels.
    std::int32_t maxSide = 16384;
    /// Largest accepted width × height (50 M pixels is about a 48-megapixel photo).
    std::int64_t maxPixels = 50'000'000;
    /// Largest accepted encoded file, in bytes.
    std::size_t maxEncodedBytes = 64u * 1024u * 1024u;

    bool Accepts(std::int64_t width, std::int64_t height) const {
        return width >= 1 && height >= 1 && width <= maxSide && height <= maxSide &&
               width * height <= maxPixels;
    }
};

}  // namespace engine
