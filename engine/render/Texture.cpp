/*
 * Keeps a texture's RGBA pixels in an SDL surface and copies them to one canvas's SDL texture when
 * they are bound for drawing. SetImage, Blit and FromSurface end in Apply, which puts a fresh id
 * in version_; Bind compares it with uploadedVersion_ and uploads when they differ. An upload
 * belongs to the canvas bound last, so Bind drops it when another canvas asks or the old one has
 * gone. Code that writes through surface() must call Apply itself, or the canvas keeps showing the
 * old pixels.
 */
#include "engine/render/Texture.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <cstring>

#include "engine/base/Log.h"

namespace engine {

namespace {

SDL_Surface* NewSurface(int width, int height) {
    // RGBA32 puts the bytes in the order R, G, B, A on any machine. The result is null when SDL
    // cannot allocate.
    return SDL_CreateRGBSurfaceWithFormat(0, std::max(1, width), std::max(1, height), 32, SDL_PIXELFORMAT_RGBA32);
}

// The surface must be at least as large as the image, as nothing is clipped here. Rows are copied
// one by one because a surface's pitch may be wider than w * 4 bytes; with h = 3, surface row 0
// takes image row 2.
void CopyImageInto(const Image& image, SDL_Surface* surface) {
    const auto& pixels = image.GetPixels();
    const int w = image.width();
    const int h = image.height();
    auto* bytes = static_cast<std::uint8_t*>(surface->pixels);
    for (int row = 0; row < h; ++row) {
        // Images store the bottom row first; surfaces the top row first.
        const auto* source = pixels.data() + static_cast<std::size_t>(w) * static_cast<std::size_t>(h - 1 - row);
        std::memcpy(bytes + static_cast<std::ptrdiff_t>(row) * surface->pitch, source, static_cast<std::size_t>(w) * 4);
    }
}

}  // namespace

Texture::Texture(int width, int height) : surface_(NewSurface(width, height)) {
    if (surface_ != nullptr) {
        SDL_FillRect(surface_, nullptr, 0);
    }
}

Texture::~Texture() {
    ReleaseUpload();
    SDL_FreeSurface(surface_);
}

std::shared_ptr<Texture> Texture::FromImage(const Image& image) {
    if (image.empty()) {
        return std::make_shared<Texture>(1, 1);
    }
    auto texture = std::make_shared<Texture>(image.width(), image.height());
    texture->SetImage(image);
    return texture;
}

std::shared_ptr<Texture> Texture::FromSurface(SDL_Surface* source) {
    if (source == nullptr) {
        Log::Error("texture from a null surface", "render");
        return nullptr;
    }
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(source, SDL_PIXELFORMAT_RGBA32, 0);
    if (converted == nullptr) {
        Log::Error(std::string("texture: cannot convert surface: ") + SDL_GetError(), "render");
        return nullptr;
    }
    // The 1x1 surface only gets the object built; the converted copy replaces it and belongs to
    // the texture. SOURCE stays the caller's to free.
    auto texture = std::make_shared<Texture>(1, 1);
    SDL_FreeSurface(texture->surface_);
    texture->surface_ = converted;
    texture->Apply();
    return texture;
}

int Texture::width() const { return surface_ != nullptr ? surface_->w : 0; }
int Texture::height() const { return surface_ != nullptr ? surface_->h : 0; }

void Texture::SetImage(const Image& image) {
    if (image.empty()) {
        return;
    }
    if (surface_ == nullptr || surface_->w != image.width() || surface_->h != image.height()) {
        SDL_FreeSurface(surface_);
        surface_ = NewSurface(image.width(), image.height());
        // An SDL texture's size is fixed when it is created, so the old upload cannot take the new
        // pixels; Bind makes another.
        ReleaseUpload();
    }
    if (surface_ != nullptr) {
        CopyImageInto(image, surface_);
    }
    Apply();
}

Image Texture::GetImage() const {
    if (surface_ == nullptr) {
        return {};
    }
    Image image(surface_->w, surface_->h);
    std::vector<Rgba8> pixels(static_cast<std::size_t>(surface_->w) * static_cast<std::size_t>(surface_->h));
    const auto* bytes = static_cast<const std::uint8_t*>(surface_->pixels);
    for (int row = 0; row < surface_->h; ++row) {
        std::memcpy(pixels.data() + static_cast<std::size_t>(surface_->w) * static_cast<std::size_t>(surface_->h - 1 - row),
                    bytes + static_cast<std::ptrdiff_t>(row) * surface_->pitch, static_cast<std::size_t>(surface_->w) * 4);
    }
    image.SetPixels(pixels);
    return image;
}

void Texture::Blit(SDL_Surface* source, int x, int y) {
    if (source == nullptr || surface_ == nullptr) {
        return;
    }
    SDL_Rect target{x, y, source->w, source->h};
    // Without blending, the source's alpha overwrites the target's instead of being mixed in. The
    // mode stays set on the caller's surface.
    SDL_SetSurfaceBlendMode(source, SDL_BLENDMODE_NONE);
    SDL_BlitSurface(source, nullptr, surface_, &target);
    Apply();
}

std::uint64_t Texture::NextContentId() {
    // Counting starts at 1, leaving 0 free to mean nothing uploaded; atomic, so textures made on
    // different threads still get distinct ids.
    static std::atomic<std::uint64_t> next{1};
    return next++;
}

void Texture::ReleaseUpload() {
    // The canvas destroys its textures itself when it goes; only free ours while it lives.
    if (uploaded_ != nullptr && !uploadedCanvasAlive_.expired()) {
        SDL_DestroyTexture(uploaded_);
    }
    uploaded_ = nullptr;
    uploadedVersion_ = 0;
    uploadedCanvas_ = 0;
    uploadedCanvasAlive_.reset();
}

SDL_Texture* Texture::Bind(SDL_Renderer* renderer, std::uint64_t canvasId, const std::shared_ptr<void>& canvasAlive) {
    if (surface_ == nullptr || renderer == nullptr) {
        return nullptr;
    }
    if (uploaded_ != nullptr && (uploadedCanvas_ != canvasId || uploadedCanvasAlive_.expired())) {
        ReleaseUpload();
    }
    if (uploaded_ == nullptr) {
        uploaded_ = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, surface_->w, surface_->h);
        if (uploaded_ == nullptr) {
            Log::Error(std::string("texture upload failed: ") + SDL_GetError(), "render");
            return nullptr;
        }
        SDL_SetTextureBlendMode(uploaded_, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(uploaded_, SDL_ScaleModeLinear);
        uploadedCanvas_ = canvasId;
        uploadedCanvasAlive_ = canvasAlive;
        // version_ is at least 1, so 0 forces the upload below for a new texture.
        uploadedVersion_ = 0;
    }
    if (uploadedVersion_ != version_) {
        SDL_UpdateTexture(uploaded_, nullptr, surface_->pixels, surface_->pitch);
        uploadedVersion_ = version_;
    }
    return uploaded_;
}

}  // namespace engine
