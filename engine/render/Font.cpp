/*
 * Opens a font through SDL_ttf and turns code points into cells on shared 1024-pixel atlas
 * textures. GetGlyph answers from a cache; on a miss it measures and renders the glyph, asks
 * Reserve for space and copies the pixels there. Reserve fills the newest page in rows and starts
 * another when it is full, so earlier pages are not revisited and cells do not move.
 */
#include "engine/render/Font.h"

#include <SDL_ttf.h>

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {

constexpr int kPageSize = 1024;
constexpr int kPadding = 1;

bool EnsureTtf() {
    if (TTF_WasInit() > 0) {
        return true;
    }
    if (TTF_Init() != 0) {
        Log::Error(std::string("font system failed to start: ") + TTF_GetError(), "render");
        return false;
    }
    return true;
}

}  // namespace

std::shared_ptr<Font> Font::Load(const std::string& path, int pixelSize, long faceIndex) {
    if (!EnsureTtf()) {
        return nullptr;
    }
    const int size = std::clamp(pixelSize, 4, 256);
    TTF_Font* opened = TTF_OpenFontIndex(path.c_str(), size, faceIndex);
    if (opened == nullptr) {
        Log::Error("font " + path + " not opened: " + TTF_GetError(), "render");
        return nullptr;
    }
    std::shared_ptr<Font> font(new Font());
    font->font_ = opened;
    font->pixelSize_ = size;
    font->height_ = TTF_FontHeight(opened);
    font->ascent_ = TTF_FontAscent(opened);
    font->lineSkip_ = TTF_FontLineSkip(opened);
    font->name = path;
    TTF_SetFontKerning(opened, 1);
    return font;
}

Font::~Font() {
    // Fonts must be closed before SDL_ttf shuts down; if it already has, the handle is no longer
    // usable and is left alone.
    if (font_ != nullptr && TTF_WasInit() > 0) {
        TTF_CloseFont(font_);
    }
}

bool Font::HasGlyph(char32_t codepoint) const { return TTF_GlyphIsProvided32(font_, codepoint) != 0; }

int Font::Kerning(char32_t previous, char32_t next) const {
    return TTF_GetFontKerningSizeGlyphs32(font_, previous, next);
}

// Places cells left to right on a shelf whose height is that of its tallest cell. At shelfX_ 1000
// a cell 30 wide needs 1031 pixels, so a new shelf starts at x 0 below the current one. A cell of
// 1023 pixels is the largest that fits with its padding. On false the outputs are untouched.
bool Font::Reserve(int width, int height, int& page, int& x, int& y) {
    if (width + kPadding > kPageSize || height + kPadding > kPageSize) {
        return false;
    }
    if (pages_.empty() || shelfX_ + width + kPadding > kPageSize) {
        shelfX_ = 0;
        shelfY_ += shelfHeight_;
        shelfHeight_ = 0;
    }
    if (pages_.empty() || shelfY_ + height + kPadding > kPageSize) {
        pages_.push_back(std::make_shared<Texture>(kPageSize, kPageSize));
        pages_.back()->name = name + " glyphs " + std::to_string(pages_.size());
        shelfX_ = 0;
        shelfY_ = 0;
        shelfHeight_ = 0;
    }
    page = static_cast<int>(pages_.size()) - 1;
    x = shelfX_;
    y = shelfY_;
    shelfX_ += width + kPadding;
    shelfHeight_ = std::max(shelfHeight_, height + kPadding);
    return true;
}

// Failures are cached too: the entry keeps page -1 and is not retried. The returned reference
// survives later insertions, since unordered_map does not move its elements when it rehashes.
const Font::Glyph& Font::GetGlyph(char32_t codepoint) {
    const auto found = glyphs_.find(codepoint);
    if (found != glyphs_.end()) {
        return found->second;
    }
    Glyph glyph;
    int minX = 0;
    int maxX = 0;
    int minY = 0;
    int maxY = 0;
    int advance = 0;
    if (TTF_GlyphMetrics32(font_, codepoint, &minX, &maxX, &minY, &maxY, &advance) == 0) {
        glyph.advance = advance;
    }
    // Blank glyphs (space) only advance.
    if (maxX > minX && maxY > minY) {
        // Rendered in white so that vertex colours can tint the text when it is drawn.
        SDL_Surface* cell = TTF_RenderGlyph32_Blended(font_, codepoint, SDL_Color{255, 255, 255, 255});
        if (cell != nullptr) {
            if (Reserve(cell->w, cell->h, glyph.page, glyph.x, glyph.y)) {
                glyph.width = cell->w;
                glyph.height = cell->h;
                pages_[static_cast<std::size_t>(glyph.page)]->Blit(cell, glyph.x, glyph.y);
            }
            SDL_FreeSurface(cell);
        }
    }
    return glyphs_.emplace(codepoint, glyph).first->second;
}

}  // namespace engine
