#pragma once
// A texture: RGBA pixels kept on the CPU and uploaded to the drawing canvas on first use and
// after every change, so textures can be made and edited before any canvas exists.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/image/Image.h"

struct SDL_Surface;
struct SDL_Texture;
struct SDL_Renderer;

namespace engine {

class Texture {
public:
    /// A WIDTH x HEIGHT transparent texture (sizes clamped to at least 1 pixel).
    Texture(int width, int height);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    /// A texture holding IMAGE (bottom-up rows, as images store them); a 1x1 transparent
    /// texture for an empty image.
    static std::shared_ptr<Texture> FromImage(const Image& image);
    /// A copy of an SDL surface in any format; null (error logged) when it cannot be converted.
    static std::shared_ptr<Texture> FromSurface(SDL_Surface* surface);

    int width() const;
    int height() const;
    std::string name;

    /// Replaces the pixels (and the size) with IMAGE; uploaded again on next draw.
    void SetImage(const Image& image);
    /// The pixels as an image, bottom row first.
    Image GetImage() const;
    /// Copies SOURCE into this texture with its top-left corner at (x, y) in top-down pixel rows.
    void Blit(SDL_Surface* source, int x, int y);
    /// Marks the pixels changed after direct edits through surface().
    void Apply() { version_ = NextContentId(); }
    /// Names the pixels' present content: it changes whenever they do and no two textures share
    /// one, so caches of what the pixels hold can key on it.
    std::uint64_t contentId() const { return version_; }

    /// The CPU pixels: RGBA bytes, rows top-down.
    SDL_Surface* surface() const { return surface_; }

    /// The GPU copy for RENDERER, created or refreshed as needed (null on failure).
    SDL_Texture* Bind(SDL_Renderer* renderer, std::uint64_t canvasId, const std::shared_ptr<void>& canvasAlive);

private:
    void ReleaseUpload();
    static std::uint64_t NextContentId();

    SDL_Surface* surface_ = nullptr;
    std::uint64_t version_ = NextContentId();
    SDL_Texture* uploaded_ = nullptr;
    std::uint64_t uploadedVersion_ = 0;
    std::uint64_t uploadedCanvas_ = 0;
    std::weak_ptr<void> uploadedCanvasAlive_;
};

}  // namespace engine
