#pragma once
// How one stage icon on the world map is drawn for its stage's state.

#include "engine/base/Color.h"

namespace game {

struct MapIconLook {
    engine::Color tint{};            // the icon sprite's colour; clear means invisible
    bool objectsLit = false;         // the stage picture's own objects shown lit
    bool constructionMarker = false;  // the construction marker stands in front of the icon
    float progress = 0.0f;           // construction progress, unclamped (marker and tint)
    bool buildNowLit = false;        // the build-now sign turns white and shows its text
};

}  // namespace game
