#pragma once
// Lays out UTF-8 text with a font: line breaks, word wrapping at a width, character and line
// spacing, alignment and an anchor, giving glyph quads in local world units (y up).

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Font;

enum class TextAnchor : std::uint8_t {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

enum class TextAlignment : std::uint8_t { Left, Center, Right };

struct TextStyle {
    /// Height of a line of characters, world units.
    float characterSize = 0.1f;
    /// Multiplies each character's advance (1: the font's own spacing).
    float characterSpacing = 1.0f;
    /// Multiplies the distance between lines (1: the font's own).
    float lineSpacing = 1.0f;
    /// Wraps lines longer than this, world units; 0 or less: no wrapping.
    float maxWidth = 0.0f;
    /// With wrapping: a word wider than maxWidth gets a line of its own, drawn smaller so it fits
    /// on it (on the line's baseline), instead of being broken inside.
    bool shrinkLongWords = false;
    TextAnchor anchor = TextAnchor::UpperLeft;
    TextAlignment alignment = TextAlignment::Left;
    bool kerning = true;
};

struct GlyphQuad {
    float x0 = 0.0f;
    float y0 = 0.0f;
    float x1 = 0.0f;
    float y1 = 0.0f;
    float u0 = 0.0f;
    float v0 = 0.0f;
    float u1 = 0.0f;
    float v1 = 0.0f;
    int page = 0;
};

struct TextGeometry {
    std::vector<GlyphQuad> quads;
    /// Size of the laid-out block, world units.
    float width = 0.0f;
    float height = 0.0f;
    int lineCount = 0;
};

/// What a text takes on one line, before any wrapping, world units.
struct TextMeasure {
    /// The widest of its lines (split only at line breaks).
    float width = 0.0f;
    /// The widest word: a run of characters between spaces and line breaks, or ending in a
    /// hyphen (in scripts written without spaces each character is a word).
    float widestWord = 0.0f;
};

class TextLayout {
public:
    /// Decodes UTF-8; invalid bytes become U+FFFD.
    static std::u32string Decode(std::string_view utf8);
    static TextGeometry Build(Font& font, std::string_view utf8, const TextStyle& style);
    /// The characters of each line Build would draw (wrapping and line breaks applied).
    static std::vector<std::u32string> Lines(Font& font, std::string_view utf8, const TextStyle& style);
    /// Measures the text in the style's character size and spacing (its wrap width is ignored).
    static TextMeasure Measure(Font& font, std::string_view utf8, const TextStyle& style);
};

}  // namespace engine
