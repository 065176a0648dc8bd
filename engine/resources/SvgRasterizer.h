#pragma once
// SVG art to pixels through SDL2_image's SVG loader.

#include <cstdint>
#include <span>
#include <string>

#include "engine/resources/SurfacePtr.h"

namespace engine {

class SvgRasterizer {
public:
    /// Largest side we rasterise to, in pixels; bigger requests are refused.
    static constexpr int kMaxSide = 4096;

    /// Renders SVG bytes into an RGBA surface of WIDTH x HEIGHT pixels (the drawing scaled to fit,
    /// proportions kept, centred), or at the drawing's own size when both are 0. Null, with the reason in ERROR, for bytes that are no SVG or a
    /// size out of range.
    static SurfacePtr Rasterize(std::span<const std::uint8_t> bytes, int width, int height, std::string& error);
};

}  // namespace engine
