#pragma once
// The pixels of a sprite collection: its sprites packed onto atlas pages, in collection order.

#include <string>
#include <vector>

#include "engine/resources/SurfacePtr.h"

namespace engine {

struct AtlasSprite {
    std::string name;
    int page = 0;
    /// Pixel rectangle on the page; y counts rows from the top.
    int x = 0, y = 0, width = 0, height = 0;
    /// Pivot, 0..1 from the bottom-left corner.
    float anchorX = 0.5f, anchorY = 0.5f;
    /// True when the art was missing or unreadable and a placeholder was drawn instead.
    bool placeholder = false;
};

struct SpriteAtlas {
    float pixelsPerUnit = 256.0f;
    std::vector<SurfacePtr> pages;
    /// Sprite ids 1..n are sprites[0..n-1]; id 0 is reserved by the collection.
    std::vector<AtlasSprite> sprites;
};

}  // namespace engine
