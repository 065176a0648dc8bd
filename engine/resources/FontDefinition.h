#pragma once
// A font resource file (.font.json): which font file draws a font name, at what size, and
// whether its text gets an outline.
//   { "file": "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "faceIndex": 0,
//     "pointSize": 48, "color": "#ffffff", "outline": 3, "outlineColor": "#3a6fa3" }
// "file" is absolute (a system font) or relative to the data folder.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"

namespace engine {

struct FontDefinition {
    std::string file;
    long faceIndex = 0;
    /// Rasterising size, pixels.
    int pointSize = 48;
    Color color{1.0f, 1.0f, 1.0f, 1.0f};
    /// Outline thickness in font pixels; 0 draws no outline.
    int outline = 0;
    Color outlineColor{0.0f, 0.0f, 0.0f, 1.0f};

    bool HasOutline() const { return outline > 0; }

    /// Parses the file text; nullopt with every problem appended to ERRORS.
    static std::optional<FontDefinition> Parse(std::string_view text, std::vector<std::string>& errors);
};

/// "#rrggbb" or "#rrggbbaa" to a colour; nullopt for anything else.
std::optional<Color> ParseHexColor(std::string_view text);

}  // namespace engine
