/*
 * Decodes UTF-8 to code points, breaks them into lines and turns the placed characters into
 * textured quads. Build and Lines both feed Decode's result to a Breaker, which works in font
 * pixels with distances from a Pen; Build then aligns and anchors the lines and scales them to
 * world units. Measure leaves the Breaker out and adds up the Pen's distances itself, so wrapping
 * and shrinking do not affect its result. A character size of 0 or less gives an empty result from
 * all three.
 */
#include "engine/render/TextLayout.h"

#include <algorithm>

#include "engine/render/Font.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Scripts written without spaces may break between any two characters.
bool BreaksAnywhere(char32_t c) { return c >= 0x2E80 && c <= 0xFFEF; }

// A hyphen counts as a word character here. StartsWord, WordWidth and Wrap each handle the break
// after it themselves, so a change to that rule has to reach all three.
bool IsWordCharacter(char32_t c) { return c != U' ' && c != U'\n' && c != U'\r' && !BreaksAnywhere(c); }

// Japanese and Chinese line breaking: closing punctuation, the small kana and the prolonged-sound
// mark never begin a line, opening brackets never end one.
bool CannotStartLine(char32_t c) {
    static constexpr std::u32string_view kNoStart =
        U"!),.:;?]}\u00BB\u2019\u201D\u2026\u2025\u3001\u3002\u3005\u3009\u300B\u300D\u300F\u3011\u3015\u3017\u3019\u301F"
        U"\u3041\u3043\u3045\u3047\u3049\u3063\u3083\u3085\u3087\u308E\u3095\u3096"
        U"\u309B\u309C\u309D\u309E\u30A0\u30A1\u30A3\u30A5\u30A7\u30A9\u30C3\u30E3\u30E5\u30E7\u30EE\u30F5\u30F6"
        U"\u30FB\u30FC\u30FD\u30FE\u31F0\u31F1\u31F2\u31F3\u31F4\u31F5\u31F6\u31F7\u31F8\u31F9\u31FA\u31FB"
        U"\u31FC\u31FD\u31FE\u31FF\uFF01\uFF09\uFF0C\uFF0E\uFF1A\uFF1B\uFF1F\uFF3D\uFF5D\uFF60\uFF61\uFF63\uFF64"
        U"\uFF65\uFF67\uFF68\uFF69\uFF6A\uFF6B\uFF6C\uFF6D\uFF6E\uFF6F\uFF70\uFF9E\uFF9F";
    return kNoStart.find(c) != std::u32string_view::npos;
}

bool CannotEndLine(char32_t c) {
    static constexpr std::u32string_view kNoEnd =
        U"([{\u00AB\u2018\u201C\u3008\u300A\u300C\u300E\u3010\u3014\u3016\u3018\u301D\uFF08\uFF3B\uFF5B\uFF5F\uFF62";
    return kNoEnd.find(c) != std::u32string_view::npos;
}

// A line may also break after a hyphen, which stays with the part before it.
bool StartsWord(const std::u32string& text, std::size_t i) {
    // In "well-known" words start at index 0 and at index 5, the k after the hyphen.
    return IsWordCharacter(text[i]) && (i == 0 || !IsWordCharacter(text[i - 1]) || text[i - 1] == U'-');
}

struct LineGlyph {
    char32_t codepoint;
    float x;  // pen position in font pixels from the line start
    float scale = 1.0f;  // below 1 in a word shrunk to fit its line
};

// While a line is being filled, width is also the pen position for the next character.
struct Line {
    std::vector<LineGlyph> glyphs;
    float width = 0.0f;  // font pixels
};

// Pen distances in font pixels, as the breaker places characters.
class Pen {
public:
    // Keeps references only, so the font and the style must outlive the Pen.
    Pen(Font& font, const TextStyle& style) : font_(font), style_(style) {}

    float Advance(char32_t c) const {
        return static_cast<float>(font_.GetGlyph(c).advance) * style_.characterSpacing;
    }
    float Kerning(char32_t previous, char32_t c) const {
        // A previous character of 0 means the start of a line or word, where there is no pair to
        // kern.
        return style_.kerning && previous != 0 ? static_cast<float>(font_.Kerning(previous, c)) : 0.0f;
    }
    /// Width of the word starting at FIRST (up to the next space, line break or character of a
    /// script without spaces).
    float WordWidth(const std::u32string& text, std::size_t first) const {
        float width = 0.0f;
        char32_t previous = 0;
        for (std::size_t i = first; i < text.size() && IsWordCharacter(text[i]); ++i) {
            width += Kerning(previous, text[i]) + Advance(text[i]);
            previous = text[i];
            // Leaves after adding the hyphen, because its width belongs to the part before it.
            if (text[i] == U'-') break;
        }
        return width;
    }

private:
    Font& font_;
    const TextStyle& style_;
};

class Breaker {
public:
    // A limit of 0 pixels stands for no wrapping. A maxWidth of 2 units at 200 pixels per unit
    // gives 400.
    Breaker(Font& font, const TextStyle& style, float pixelsPerUnit)
        : pen_(font, style), style_(style), maxPixels_(style.maxWidth > 0.0f ? style.maxWidth * pixelsPerUnit : 0.0f) {}

    std::vector<Line> Run(const std::u32string& text) {
        // There is at least one line even for empty text; Place relies on lines_.back(), and Build
        // on lines.size() - 1 not going below zero.
        lines_.emplace_back();
        for (std::size_t i = 0; i < text.size(); ++i) {
            const char32_t c = text[i];
            if (c == U'\n') {
                NewLine();
                continue;
            }
            if (c == U'\r') {
                continue;
            }
            if (style_.shrinkLongWords && maxPixels_ > 0.0f && StartsWord(text, i)) {
                StartWord(pen_.WordWidth(text, i));
            } else if (!IsWordCharacter(c)) {
                // Ends the shrinking of the word before; inside a word scale_ stays as StartWord
                // left it.
                scale_ = 1.0f;
            }
            Place(c);
        }
        // The lines are moved out while previous_ and scale_ keep their last values, so a Breaker
        // serves for one Run.
        return std::move(lines_);
    }

private:
    float Advance(const LineGlyph& glyph) const { return pen_.Advance(glyph.codepoint) * glyph.scale; }

    void NewLine() {
        lines_.emplace_back();
        previous_ = 0;
    }

    // A word too wide for any line starts a line of its own, scaled to fill it (a hair less, so
    // rounding never wraps its last letter).
    void StartWord(float width) {
        // With a limit of 100 pixels, a word 200 wide gets 100 / 200 * 0.999 = 0.4995 and comes
        // out 99.9 wide.
        scale_ = width > maxPixels_ ? maxPixels_ / width * 0.999f : 1.0f;
        if (scale_ < 1.0f && !lines_.back().glyphs.empty()) {
            EndLine();
            NewLine();
        }
    }

    // Trailing spaces do not count toward a finished line's width.
    void EndLine() {
        Line& line = lines_.back();
        while (!line.glyphs.empty() && line.glyphs.back().codepoint == U' ') {
            line.glyphs.pop_back();
        }
        // Worked out again from the last glyph left, since the old width still includes the spaces
        // just removed.
        line.width = line.glyphs.empty() ? 0.0f : line.glyphs.back().x + Advance(line.glyphs.back());
    }

    void Place(char32_t c) {
        Line& line = lines_.back();
        const float pen = line.width + pen_.Kerning(previous_, c) * scale_;
        const float advance = pen_.Advance(c) * scale_;
        // A space never wraps; it may hang over the edge. The first glyph of a line is accepted
        // however wide it is, as wrapping there would only leave an empty line behind.
        if (maxPixels_ > 0.0f && c != U' ' && pen + advance > maxPixels_ && !line.glyphs.empty()) {
            Wrap(c);
            return;
        }
        line.glyphs.push_back({c, pen, scale_});
        line.width = pen + advance;
        previous_ = c;
    }

    // Moves the last word (or, for scripts without spaces, just this character) to a new line.
    // In those scripts a character that may not begin a line takes the one before it along, and
    // an opening bracket goes down with what it opens; the line keeps at least one character.
    void Wrap(char32_t c) {
        Line& line = lines_.back();
        // Index of the first glyph that moves down; at the full size only c itself does.
        std::size_t cut = line.glyphs.size();
        // Punctuation outside those scripts' range ("…", "!") after their text follows their rules.
        const bool afterSpaceless = cut > 0 && BreaksAnywhere(line.glyphs[cut - 1].codepoint);
        if (!BreaksAnywhere(c) && !(afterSpaceless && CannotStartLine(c))) {
            // Walks back to just after the last space, hyphen or spaceless character. If "ab cde"
            // is full when f arrives, cut stops at 3 and "cde" moves down ahead of the f.
            while (cut > 0 && IsWordCharacter(line.glyphs[cut - 1].codepoint) && line.glyphs[cut - 1].codepoint != U'-') {
                --cut;
            }
        } else {
            char32_t first = c;
            // If 日本 is full when 。 arrives, cut goes from 2 to 1 because 。 may not begin a line; 本
            // may, so the loop stops and 本。 moves down. Stopping at 1 keeps a glyph on the old
            // line.
            while (cut > 1 && (CannotStartLine(first) || CannotEndLine(line.glyphs[cut - 1].codepoint))) {
                --cut;
                first = line.glyphs[cut].codepoint;
            }
        }
        std::vector<char32_t> carried;
        // A cut of 0 means one unbroken word fills the line: nothing is carried and the word
        // breaks right before c.
        if (cut > 0 && cut < line.glyphs.size()) {
            for (std::size_t i = cut; i < line.glyphs.size(); ++i) {
                carried.push_back(line.glyphs[i].codepoint);
            }
            line.glyphs.resize(cut);
        }
        EndLine();
        // May reallocate lines_, so the reference held in line must not be used after this; that
        // is why the characters to carry were copied out and the new line is fetched again below.
        NewLine();
        for (const char32_t moved : carried) {
            Place(moved);
        }
        if (c != U' ') {
            Line& fresh = lines_.back();
            // Added without the width test in Place, so wrapping c cannot set off another wrap for
            // c.
            fresh.glyphs.push_back({c, fresh.width, scale_});
            fresh.width += pen_.Advance(c) * scale_;
            previous_ = c;
        }
    }

    Pen pen_;
    const TextStyle& style_;
    float maxPixels_;
    std::vector<Line> lines_;
    char32_t previous_ = 0;
    float scale_ = 1.0f;
};

// Fraction of the block's width that lies left of the anchor point.
float AnchorColumn(TextAnchor anchor) {
    switch (anchor) {
        case TextAnchor::UpperCenter: case TextAnchor::MiddleCenter: case TextAnchor::LowerCenter: return 0.5f;
        case TextAnchor::UpperRight: case TextAnchor::MiddleRight: case TextAnchor::LowerRight: return 1.0f;
        default: return 0.0f;
    }
}

// Fraction of the block's height that lies above the anchor point; 0 for the upper anchors, whose
// text hangs below it.
float AnchorRow(TextAnchor anchor) {
    switch (anchor) {
        case TextAnchor::MiddleLeft: case TextAnchor::MiddleCenter: case TextAnchor::MiddleRight: return 0.5f;
        case TextAnchor::LowerLeft: case TextAnchor::LowerCenter: case TextAnchor::LowerRight: return 1.0f;
        default: return 0.0f;
    }
}

// Fraction of a line's spare width that goes on its left.
float AlignColumn(TextAlignment alignment) {
    return alignment == TextAlignment::Center ? 0.5f : (alignment == TextAlignment::Right ? 1.0f : 0.0f);
}

}  // namespace

std::u32string TextLayout::Decode(std::string_view utf8) {
    std::u32string out;
    out.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        int length = 0;
        char32_t c = 0;
        // The top bits of the lead byte give the sequence length and the rest start the value. A
        // stray continuation byte matches none of the cases, so length stays 0 and the byte is
        // invalid.
        if (lead < 0x80) { length = 1; c = lead; }
        else if ((lead & 0xE0) == 0xC0) { length = 2; c = lead & 0x1Fu; }
        else if ((lead & 0xF0) == 0xE0) { length = 3; c = lead & 0x0Fu; }
        else if ((lead & 0xF8) == 0xF0) { length = 4; c = lead & 0x07u; }
        // Has to come before the loop, which reads length - 1 bytes past the lead.
        bool valid = length > 0 && i + static_cast<std::size_t>(length) <= utf8.size();
        for (int k = 1; valid && k < length; ++k) {
            const auto next = static_cast<unsigned char>(utf8[i + static_cast<std::size_t>(k)]);
            valid = (next & 0xC0) == 0x80;
            c = (c << 6) | (next & 0x3Fu);
        }
        // Overlong forms, surrogates and values past U+10FFFF are not characters.
        static constexpr char32_t kMinimum[5] = {0, 0, 0x80, 0x800, 0x10000};
        // kMinimum is indexed by length. The bytes C0 AF decode to 0x2F, below the 0x80 that two
        // bytes must reach, so they are rejected.
        if (valid && (c < kMinimum[length] || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF)) {
            valid = false;
        }
        if (valid) {
            out.push_back(c);
            i += static_cast<std::size_t>(length);
        } else {
            out.push_back(kReplacement);
            // Skips one byte only, so a good character after a broken sequence survives: E3 41
            // gives U+FFFD and then A.
            ++i;
        }
    }
    return out;
}

TextGeometry TextLayout::Build(Font& font, std::string_view utf8, const TextStyle& style) {
    TextGeometry geometry;
    const float fontHeight = static_cast<float>(std::max(1, font.height()));
    // World units per font pixel: size 0.1 with a font 20 pixels high gives 0.005, and the Breaker
    // gets the inverse, 200.
    const float unitsPerPixel = style.characterSize / fontHeight;
    if (unitsPerPixel <= 0.0f) {
        return geometry;
    }
    Breaker breaker(font, style, 1.0f / unitsPerPixel);
    const std::vector<Line> lines = breaker.Run(Decode(utf8));
    const float lineAdvance = static_cast<float>(font.lineSkip()) * style.lineSpacing;
    float blockWidth = 0.0f;
    for (const Line& line : lines) {
        blockWidth = std::max(blockWidth, line.width);
    }
    // The first line takes the full font height and each further one adds lineAdvance: 20 pixels
    // high, 24 apart and 3 lines give 68.
    const float blockHeight = fontHeight + lineAdvance * static_cast<float>(lines.size() - 1);
    // A block of 100 by 68 pixels anchored at MiddleCenter starts at x -50 and y 34, so its middle
    // falls on the origin.
    const float originX = -AnchorColumn(style.anchor) * blockWidth;
    const float originY = AnchorRow(style.anchor) * blockHeight;  // top of the block, pixels below 0 up
    geometry.width = blockWidth * unitsPerPixel;
    geometry.height = blockHeight * unitsPerPixel;
    geometry.lineCount = static_cast<int>(lines.size());
    for (std::size_t row = 0; row < lines.size(); ++row) {
        const Line& line = lines[row];
        const float lineX = originX + (blockWidth - line.width) * AlignColumn(style.alignment);
        const float top = originY - lineAdvance * static_cast<float>(row);
        for (const LineGlyph& placed : line.glyphs) {
            const Font::Glyph& glyph = font.GetGlyph(placed.codepoint);
            // No atlas page means nothing to draw; the advance is already part of the positions
            // after it.
            if (glyph.page < 0) {
                continue;
            }
            const auto& page = font.pages()[static_cast<std::size_t>(glyph.page)];
            const auto pw = static_cast<float>(page->width());
            const auto ph = static_cast<float>(page->height());
            // A shrunk glyph keeps the line's baseline.
            const float cellTop = top - static_cast<float>(font.ascent()) * (1.0f - placed.scale);
            GlyphQuad quad;
            quad.x0 = (lineX + placed.x) * unitsPerPixel;
            quad.x1 = (lineX + placed.x + static_cast<float>(glyph.width) * placed.scale) * unitsPerPixel;
            // With ascent 16 and scale 0.5 the cell starts 8 pixels lower and its own ascent is 8,
            // so the baseline is still 16 below the top.
            quad.y1 = cellTop * unitsPerPixel;
            quad.y0 = (cellTop - static_cast<float>(glyph.height) * placed.scale) * unitsPerPixel;
            // Texture coordinates are fractions of the page; v0 is the glyph's top row and belongs
            // with y1.
            quad.u0 = static_cast<float>(glyph.x) / pw;
            quad.u1 = static_cast<float>(glyph.x + glyph.width) / pw;
            quad.v0 = static_cast<float>(glyph.y) / ph;
            quad.v1 = static_cast<float>(glyph.y + glyph.height) / ph;
            quad.page = glyph.page;
            geometry.quads.push_back(quad);
        }
    }
    return geometry;
}

// Sets up the Breaker with the same values as Build, so both break alike. Spaces trimmed by
// EndLine are missing from the result, and an empty line gives an empty string.
std::vector<std::u32string> TextLayout::Lines(Font& font, std::string_view utf8, const TextStyle& style) {
    std::vector<std::u32string> out;
    const float unitsPerPixel = style.characterSize / static_cast<float>(std::max(1, font.height()));
    if (unitsPerPixel <= 0.0f) {
        return out;
    }
    Breaker breaker(font, style, 1.0f / unitsPerPixel);
    for (const Line& line : breaker.Run(Decode(utf8))) {
        std::u32string& text = out.emplace_back();
        for (const LineGlyph& glyph : line.glyphs) {
            text.push_back(glyph.codepoint);
        }
    }
    return out;
}

TextMeasure TextLayout::Measure(Font& font, std::string_view utf8, const TextStyle& style) {
    TextMeasure measure;
    const float unitsPerPixel = style.characterSize / static_cast<float>(std::max(1, font.height()));
    if (unitsPerPixel <= 0.0f) {
        return measure;
    }
    const Pen pen(font, style);
    const std::u32string text = Decode(utf8);
    float line = 0.0f;
    char32_t previous = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char32_t c = text[i];
        if (c == U'\r') {
            continue;
        }
        if (c == U'\n') {
            line = 0.0f;
            previous = 0;
            continue;
        }
        // Each word is measured once, at its first character; a spaceless character counts as a
        // word by its advance alone.
        if (StartsWord(text, i)) {
            measure.widestWord = std::max(measure.widestWord, pen.WordWidth(text, i) * unitsPerPixel);
        } else if (BreaksAnywhere(c)) {
            measure.widestWord = std::max(measure.widestWord, pen.Advance(c) * unitsPerPixel);
        }
        line += pen.Kerning(previous, c) + pen.Advance(c);
        previous = c;
        // Updated at each character, so the last line needs no closing step; trailing spaces count
        // here.
        measure.width = std::max(measure.width, line * unitsPerPixel);
    }
    return measure;
}

}  // namespace engine
