#pragma once
// Places rectangles on as few atlas pages as fit, by shelves of decreasing height.

#include <vector>

namespace engine {

struct AtlasPlacement {
    int page = 0;
    int x = 0;  ///< left edge in pixels
    int y = 0;  ///< top edge in pixels (rows top-down)
};

struct AtlasPacking {
    std::vector<AtlasPlacement> placements;  ///< one per input size, in input order
    struct PageSize { int width; int height; };
    std::vector<PageSize> pages;
};

class AtlasPacker {
public:
    /// Pixels of empty space kept around every rectangle so sampling never bleeds.
    static constexpr int kPadding = 2;

    /// Packs SIZES (width, height) into pages at most MAX_SIDE square; a rectangle larger than
    /// a page gets a page of its own size. Page heights are trimmed to what is used.
    static AtlasPacking Pack(const std::vector<std::pair<int, int>>& sizes, int maxSide);
};

}  // namespace engine
