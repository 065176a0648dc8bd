#pragma once
// A sprite collection file (.sprites.json): the sprites of one collection in id order, each a
// name and an SVG art file below the data folder.
//   { "pixelsPerUnit": 256,
//     "sprites": [ { "name": "Head0", "art": "art/boss/default/head.svg" },
//                  { "name": "Coin", "art": "art/items/coin.svg", "size": [64, 64],
//                    "anchor": [0.5, 0.5] } ] }
// "size" (pixels) defaults to the drawing's own size, "anchor" (0..1 from the bottom-left) to
// the centre. Ids count from 1 in list order; id 0 is the collection's reserved sprite.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct SpriteSheetEntry {
    std::string name;
    std::string art;      ///< path below the data folder, '/' separated
    int width = 0;        ///< 0: the drawing's own size
    int height = 0;
    float anchorX = 0.5f;
    float anchorY = 0.5f;
};

struct SpriteSheetDefinition {
    float pixelsPerUnit = 256.0f;
    std::vector<SpriteSheetEntry> sprites;

    /// Parses the file text; nullopt with every problem appended to ERRORS ("where: what").
    static std::optional<SpriteSheetDefinition> Parse(std::string_view text, std::vector<std::string>& errors);
};

}  // namespace engine
