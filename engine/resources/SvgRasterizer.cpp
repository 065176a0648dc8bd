/*
 * Draws SVG bytes into an RGBA surface. Rasterize checks the requested size, the size the text
 * declares and the file type before it lets SDL2_image draw, then checks the real result. The
 * drawing is converted to one pixel format and, if its proportions differ from the requested box,
 * centred on a transparent surface.
 */
#include "engine/resources/SvgRasterizer.h"

#include <SDL_image.h>

#include <charconv>
#include <optional>
#include <string_view>

namespace engine {

namespace {

// The number an attribute of the <svg> tag starts with ("512", "512px", "0 0 512 256").
std::optional<double> AttributeNumber(std::string_view tag, std::string_view attribute, int index) {
    // The leading space keeps "width" from matching inside "stroke-width=".
    std::string key(1, ' ');
    key.append(attribute);
    key.push_back('=');
    const std::size_t at = tag.find(key);
    if (at == std::string_view::npos) return std::nullopt;
    std::size_t pos = at + key.size();
    if (pos >= tag.size() || (tag[pos] != '"' && tag[pos] != '\'')) return std::nullopt;
    ++pos;
    double value = 0.0;
    // Each round overwrites value, so the last number read wins: index 2 of "0 0 512 256" gives
    // 512.
    for (int i = 0; i <= index; ++i) {
        while (pos < tag.size() && (tag[pos] == ' ' || tag[pos] == ',')) ++pos;
        const auto [end, ec] = std::from_chars(tag.data() + pos, tag.data() + tag.size(), value);
        if (ec != std::errc()) return std::nullopt;
        pos = static_cast<std::size_t>(end - tag.data());
    }
    return value;
}

// The loader draws at the size the file declares before we can look at it, so refuse absurd
// sizes up front rather than let a stray file ask for gigabytes.
bool DeclaredSizeWithin(std::string_view text, int maxSide) {
    // Text without the tag passes here; IMG_isSVG decides about it afterwards.
    const std::size_t start = text.find("<svg");
    if (start == std::string_view::npos) return true;
    const std::size_t end = text.find('>', start);
    const std::string_view tag = text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    const std::optional<double> sides[] = {AttributeNumber(tag, "width", 0), AttributeNumber(tag, "height", 0),
                                           AttributeNumber(tag, "viewBox", 2), AttributeNumber(tag, "viewBox", 3)};
    // Width and height take precedence; the viewBox sides are looked at only when neither could be
    // read.
    const bool hasSize = sides[0] || sides[1];
    for (int i = hasSize ? 0 : 2; i < (hasSize ? 2 : 4); ++i) {
        // The negated comparison also refuses NaN, which from_chars accepts as a number.
        if (sides[i] && !(*sides[i] <= maxSide)) return false;
    }
    return true;
}

}  // namespace

SurfacePtr MakeRgbaSurface(int width, int height) {
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    if (surface) SDL_FillRect(surface.get(), nullptr, 0);
    return surface;
}

SurfacePtr SvgRasterizer::Rasterize(std::span<const std::uint8_t> bytes, int width, int height, std::string& error) {
    if (width < 0 || height < 0 || width > kMaxSide || height > kMaxSide) {
        error = "requested size out of range";
        return nullptr;
    }
    if (bytes.empty()) {
        error = "empty file";
        return nullptr;
    }
    // The stream reads straight from the caller's bytes without a copy, so they must stay alive
    // until loading is done. Each exit below closes it.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) {
        error = SDL_GetError();
        return nullptr;
    }
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if ((width == 0 || height == 0) && !DeclaredSizeWithin(text, kMaxSide)) {
        SDL_RWclose(rw);
        error = "drawing declares a size above " + std::to_string(kMaxSide) + " pixels";
        return nullptr;
    }
    if (!IMG_isSVG(rw)) {
        SDL_RWclose(rw);
        error = "not an SVG drawing";
        return nullptr;
    }
    // With one side 0 the loader derives it from the proportions. Neither loader closes the
    // stream.
    SurfacePtr loaded(width > 0 || height > 0 ? IMG_LoadSizedSVG_RW(rw, width, height) : IMG_LoadSVG_RW(rw));
    SDL_RWclose(rw);
    if (!loaded) {
        error = IMG_GetError();
        return nullptr;
    }
    if (loaded->w <= 0 || loaded->h <= 0 || loaded->w > kMaxSide || loaded->h > kMaxSide) {
        error = "drawing size out of range";
        return nullptr;
    }
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) {
        error = SDL_GetError();
        return nullptr;
    }
    // A 512 x 256 drawing asked for at 256 x 256 arrives as 256 x 128 and lands at y = (256 - 128)
    // / 2 = 64.
    if ((width > 0 && rgba->w != width) || (height > 0 && rgba->h != height)) {
        // The loader keeps the drawing's proportions; centre it in the box that was asked for.
        SurfacePtr boxed = MakeRgbaSurface(width > 0 ? width : rgba->w, height > 0 ? height : rgba->h);
        if (!boxed) {
            error = SDL_GetError();
            return nullptr;
        }
        // Copies colour and alpha unchanged. Blending onto the transparent box would darken
        // half-transparent edges, as red 255 at alpha 128 would become about 128.
        SDL_SetSurfaceBlendMode(rgba.get(), SDL_BLENDMODE_NONE);
        SDL_Rect dest{(boxed->w - rgba->w) / 2, (boxed->h - rgba->h) / 2, rgba->w, rgba->h};
        SDL_BlitSurface(rgba.get(), nullptr, boxed.get(), &dest);
        return boxed;
    }
    return rgba;
}

}  // namespace engine
