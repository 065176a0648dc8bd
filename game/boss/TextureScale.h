#pragma once
// Scales an image in place by nearest-pixel or bilinear sampling. The rows of the result are
// split into one slice per processor (never more slices than rows): all but the last run on
// worker threads, the last on the calling thread, which then joins the workers. Each call keeps
// its working state to itself, so calls from different threads do not disturb each other.

#include <cstdint>

#include "engine/image/Image.h"

namespace game {

class TextureScale {
public:
    /// Rows [start, end) of the target, one slice's work.
    struct ThreadData {
        int start = 0;
        int end = 0;
    };

    /// Nearest-pixel scaling to newWidth × newHeight (each at least 1). slices 0 takes the
    /// processor count. False (image unchanged) for an empty image or a bad size.
    static bool Point(engine::Image& image, int newWidth, int newHeight, int slices = 0);
    /// Bilinear scaling; the source needs at least 2 × 2 pixels.
    static bool Bilinear(engine::Image& image, int newWidth, int newHeight, int slices = 0);

    /// The row slices a target of newHeight rows is cut into for the given processor count:
    /// equal slices, the last taking the rows the division leaves over.
    static std::vector<ThreadData> Slices(int newHeight, int processors);

private:
    static bool ThreadedScale(engine::Image& image, int newWidth, int newHeight, bool bilinear, int slices);
};

}  // namespace game
