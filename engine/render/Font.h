#pragma once
// A TrueType font at one pixel size, with its glyphs rasterised on first use into atlas pages
// so that text draws as textured quads.

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

typedef struct _TTF_Font TTF_Font;  // NOLINT(modernize-use-using): matches SDL_ttf's declaration

namespace engine {

class Texture;

class Font {
public:
    /// One rasterised glyph: its cell on an atlas page and its advance, in font pixels.
    struct Glyph {
        int page = -1;
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
        int advance = 0;
    };

    /// Opens face FACE_INDEX of the font file at PATH rasterised at PIXEL_SIZE (clamped to
    /// 4..256); null with an error logged when the file cannot be opened.
    static std::shared_ptr<Font> Load(const std::string& path, int pixelSize = 48, long faceIndex = 0);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    std::string name;
    /// Height of a glyph cell (ascent plus descent) and the distance between baselines, pixels.
    int height() const { return height_; }
    int lineSkip() const { return lineSkip_; }
    /// Distance from a glyph cell's top to the baseline, pixels.
    int ascent() const { return ascent_; }
    int pixelSize() const { return pixelSize_; }

    /// The glyph for CODEPOINT, rasterised now if it is new (a glyph with page -1 draws nothing).
    const Glyph& GetGlyph(char32_t codepoint);
    /// Kerning between two code points in pixels (0 when the font has none).
    int Kerning(char32_t previous, char32_t next) const;
    /// True when the font has a glyph for CODEPOINT.
    bool HasGlyph(char32_t codepoint) const;

    const std::vector<std::shared_ptr<Texture>>& pages() const { return pages_; }

private:
    Font() = default;
    bool Reserve(int width, int height, int& page, int& x, int& y);

    TTF_Font* font_ = nullptr;
    int pixelSize_ = 0;
    int height_ = 0;
    int ascent_ = 0;
    int lineSkip_ = 0;
    std::unordered_map<char32_t, Glyph> glyphs_;
    std::vector<std::shared_ptr<Texture>> pages_;
    int shelfX_ = 0;
    int shelfY_ = 0;
    int shelfHeight_ = 0;
};

}  // namespace engine
