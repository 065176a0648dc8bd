/*
 * Draws batched triangles and filled rectangles either through an SDL renderer or through the
 * software rasteriser, and presents the result to a window or keeps it off screen. A non-null
 * raster_ selects the rasteriser in each drawing call. AddQuads and AddTriangles collect geometry
 * for one texture at a time, and Flush sends it on when the texture or clip changes, before a
 * fill, and at the end of the frame. A frame runs from BeginFrame through the drawing calls to
 * EndFrame. With the rasteriser, pixels are ready only after Execute, which EndFrame and
 * ReadPixels call.
 */
#include "engine/render/Canvas.h"

#include <SDL_image.h>
#include <immintrin.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <string>

#include "engine/base/Log.h"
#include "engine/render/SoftwareRasterizer.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {

// Ids start at 1 and are not reused while the process runs, so a later canvas cannot be mistaken
// for a destroyed one, even at the same address.
std::uint64_t NextCanvasId() {
    static std::atomic<std::uint64_t> next{1};
    return next++;
}

// Asks the processor once and remembers the answer. SwapRedBlueWide may run only when this is
// true, since its instructions fault on a processor without AVX2.
bool HasAvx2() {
    static const bool has = __builtin_cpu_supports("avx2") != 0;
    return has;
}

// Eight pixels at a time, written past the caches: the window's pixels are read next by the
// display server, not by us, so fetching their old values into the cache would be wasted.
__attribute__((target("avx2"))) int SwapRedBlueWide(const std::uint8_t* from, std::uint8_t* to, int count) {
    // Each group of four indices picks bytes 2, 1, 0, 3 of a pixel. The pattern is written twice
    // because the shuffle works within each 16-byte half separately.
    const __m256i order = _mm256_setr_epi8(2, 1, 0, 3, 6, 5, 4, 7, 10, 9, 8, 11, 14, 13, 12, 15, 2, 1, 0, 3, 6, 5, 4,
                                           7, 10, 9, 8, 11, 14, 13, 12, 15);
    int x = 0;
    // Up to the first 32-byte boundary of the target one by one, then whole aligned blocks.
    for (; x < count && (reinterpret_cast<std::uintptr_t>(to + x * 4) & 31u) != 0; ++x) {
        to[x * 4] = from[x * 4 + 2];
        to[x * 4 + 1] = from[x * 4 + 1];
        to[x * 4 + 2] = from[x * 4];
        to[x * 4 + 3] = from[x * 4 + 3];
    }
    for (; x + 8 <= count; x += 8) {
        const __m256i pixels = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from + x * 4));
        // The streaming store needs a 32-byte aligned target, which the loop above provides. If
        // the target is not even 4-byte aligned, that loop never meets a boundary and handles the
        // whole row itself.
        _mm256_stream_si256(reinterpret_cast<__m256i*>(to + x * 4), _mm256_shuffle_epi8(pixels, order));
    }
    // The number of pixels done; up to seven can be left over for the caller.
    return x;
}

// COUNT RGBA pixels from FROM to TO with red and blue changing places (the window's surface
// keeps them the other way round).
void SwapRedBlue(const std::uint8_t* from, std::uint8_t* to, int count) {
    // Continues where the wide version stopped, or from the first pixel when there is no AVX2.
    int x = HasAvx2() ? SwapRedBlueWide(from, to, count) : 0;
    for (; x < count; ++x) {
        std::uint32_t p = 0;
        std::memcpy(&p, from + x * 4, 4);
        // Green and alpha stay in place while the outer two colours trade positions: 0xff302010
        // becomes 0xff102030.
        p = (p & 0xff00ff00u) | ((p & 0xffu) << 16) | ((p >> 16) & 0xffu);
        std::memcpy(to + x * 4, &p, 4);
    }
}

// Streamed stores are made visible before anyone else reads the pixels.
void FinishStreamedStores() { _mm_sfence(); }

SDL_Color ToSdl(const Color& c) {
    const Color32 b(c);
    return {b.r, b.g, b.b, b.a};
}

}  // namespace

std::unique_ptr<Canvas> Canvas::CreateOffscreen(int width, int height, CanvasBackend backend) {
    std::unique_ptr<Canvas> canvas(new Canvas());
    canvas->id_ = NextCanvasId();
    canvas->alive_ = std::make_shared<int>(0);
    // Automatic also lands here: without a window there is no graphics driver to weigh up, so only
    // an explicit SdlRenderer request gets the SDL path.
    if (backend != CanvasBackend::SdlRenderer) {
        canvas->raster_ = std::make_unique<SoftwareRasterizer>(width, height);
        // The size is read back from the rasteriser, so the game area matches the buffer that was
        // really made.
        canvas->gameArea_ = {0, 0, canvas->raster_->width(), canvas->raster_->height()};
        return canvas;
    }
    canvas->target_ = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, width), std::max(1, height), 32,
                                                     SDL_PIXELFORMAT_RGBA32);
    // The renderer draws into target_ without owning it, so the surface has to live as long as the
    // renderer does.
    canvas->renderer_ = canvas->target_ != nullptr ? SDL_CreateSoftwareRenderer(canvas->target_) : nullptr;
    if (canvas->renderer_ == nullptr) {
        Log::Error(std::string("off-screen renderer: ") + SDL_GetError(), "render");
        return nullptr;
    }
    canvas->gameArea_ = {0, 0, canvas->width(), canvas->height()};
    return canvas;
}

bool Canvas::IsAccelerated(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (renderer == nullptr || SDL_GetRendererInfo(renderer, &info) != 0 ||
        (info.flags & SDL_RENDERER_ACCELERATED) == 0 || (info.flags & SDL_RENDERER_SOFTWARE) != 0) {
        return false;
    }
    // An OpenGL driver that rasterises on the processor calls itself accelerated; our own
    // rasteriser beats it there.
    const std::string name = info.name != nullptr ? info.name : "";
    // A prefix test, so that names such as "opengles2" are examined as well as "opengl".
    if (name.rfind("opengl", 0) == 0) {
        using GetString = const unsigned char* (*)(unsigned int);
        constexpr unsigned int kGlRenderer = 0x1F01;
        const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
        const unsigned char* text = getString != nullptr ? getString(kGlRenderer) : nullptr;
        const std::string gl = text != nullptr ? reinterpret_cast<const char*>(text) : "";
        for (const char* soft : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer"}) {
            if (gl.find(soft) != std::string::npos) {
                return false;
            }
        }
    }
    return true;
}

std::unique_ptr<Canvas> Canvas::CreateForWindow(SDL_Window* window, CanvasBackend backend) {
    if (window == nullptr) {
        return nullptr;
    }
    std::unique_ptr<Canvas> canvas(new Canvas());
    canvas->window_ = window;
    canvas->renderer_ = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (canvas->renderer_ == nullptr) {
        // Falls back to SDL's software renderer, so the function gives up only when neither kind
        // can be made.
        canvas->renderer_ = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (canvas->renderer_ == nullptr) {
        Log::Error(std::string("window renderer: ") + SDL_GetError(), "render");
        return nullptr;
    }
    canvas->id_ = NextCanvasId();
    canvas->alive_ = std::make_shared<int>(0);
    // Only Automatic is decided by the driver; a backend named by the caller is kept even where
    // the other would be faster.
    if (backend == CanvasBackend::Automatic) {
        // SDL's own software renderer is much slower than our rasteriser: use it only as a
        // presenter then.
        backend = IsAccelerated(canvas->renderer_) ? CanvasBackend::SdlRenderer : CanvasBackend::Software;
    }
    if (backend == CanvasBackend::Software) {
        // Nobody sees a dummy display: extra threads would only add to the process's load there.
        const char* driver = SDL_GetCurrentVideoDriver();
        const std::string name = driver != nullptr ? driver : "";
        canvas->drawThreads_ = name == "dummy" || name == "offscreen" ? 1 : SoftwareRasterizer::DefaultWindowThreads();
        // The order matters: EnsureRaster hands drawThreads_ to the new rasteriser, and it makes a
        // presenting texture only if UseWindowSurface has left a renderer in place.
        canvas->UseWindowSurface();
        canvas->EnsureRaster();
    }
    if (canvas->raster_ == nullptr) {
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(canvas->renderer_, &info);
        Log::Info(std::string("window drawn by the SDL renderer ") + (info.name != nullptr ? info.name : "?"), "render");
    } else {
        Log::Info("window drawn by the software rasteriser", "render");
    }
    canvas->gameArea_ = {0, 0, canvas->width(), canvas->height()};
    return canvas;
}

Canvas::~Canvas() {
    // Goes first, so the canvas has given up its hold on the token passed to Texture::Bind before
    // the renderer disappears.
    alive_.reset();
    // Resources go in reverse order of dependence: the texture belongs to the renderer, and an
    // off-screen renderer draws into target_. The window is not destroyed here; it stays with
    // whoever passed it in.
    if (presentTexture_ != nullptr) {
        SDL_DestroyTexture(presentTexture_);
    }
    if (renderer_ != nullptr) {
        SDL_DestroyRenderer(renderer_);
    }
    if (target_ != nullptr) {
        SDL_FreeSurface(target_);
    }
}

void Canvas::UseWindowSurface() {
    // A renderer that does not draw on a graphics card (SDL's own, or OpenGL on a driver that
    // rasterises on the processor) would spend a whole extra pass on the processor copying our
    // frame through a texture: the window's own surface takes the pixels directly instead.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // SDL does not allow a window's surface to be used together with a renderer on the same
    // window, so the renderer has to go first. A null renderer_ on a window canvas afterwards
    // tells OutputSize, EnsureRaster and EndFrame to work with the window directly.
    SDL_DestroyRenderer(renderer_);
    renderer_ = nullptr;
    if (SDL_GetWindowSurface(window_) != nullptr) {
        return;
    }
    Log::Info(std::string("window surface unavailable (") + SDL_GetError() + "); presenting through a renderer", "render");
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (renderer_ == nullptr) {
        renderer_ = SDL_CreateRenderer(window_, -1, 0);
    }
}

void Canvas::OutputSize(int& w, int& h) const {
    w = 0;
    h = 0;
    // The renderer's size wins because it counts real output pixels. Only an off-screen rasteriser
    // canvas has neither renderer nor window, and there the buffer itself is the output.
    if (renderer_ != nullptr) {
        SDL_GetRendererOutputSize(renderer_, &w, &h);
    } else if (window_ != nullptr) {
        SDL_GetWindowSizeInPixels(window_, &w, &h);
    } else {
        w = raster_->width();
        h = raster_->height();
    }
}

void Canvas::EnsureRaster() {
    int w = 0;
    int h = 0;
    OutputSize(w, h);
    if (raster_ != nullptr && raster_->width() == w && raster_->height() == h) {
        return;
    }
    // A change of output size replaces the rasteriser and its pixels, so this runs at the start of
    // a frame, before anything has been drawn.
    raster_ = std::make_unique<SoftwareRasterizer>(w, h);
    raster_->SetThreads(drawThreads_);
    // The texture has to match the new buffer, because EndFrame uploads the whole frame with a row
    // length taken from the rasteriser.
    if (presentTexture_ != nullptr) {
        SDL_DestroyTexture(presentTexture_);
        presentTexture_ = nullptr;
    }
    if (renderer_ != nullptr) {
        presentTexture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING,
                                            raster_->width(), raster_->height());
    }
}

void Canvas::PresentToWindowSurface() {
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (surface == nullptr) {
        return;
    }
    // The window may have been resized since BeginFrame sized the rasteriser, so only the area
    // common to both is copied.
    const int w = std::min(surface->w, raster_->width());
    const int h = std::min(surface->h, raster_->height());
    const std::uint8_t* source = raster_->pixels().data();
    const int sourcePitch = raster_->width() * 4;
    if (SDL_MUSTLOCK(surface)) {
        SDL_LockSurface(surface);
    }
    auto* target = static_cast<std::uint8_t*>(surface->pixels);
    const Uint32 format = surface->format->format;
    // On a little-endian machine both formats lie in memory as blue, green, red and a fourth byte,
    // so swapping two channels is enough; other formats take SDL's general conversion.
    if (format == SDL_PIXELFORMAT_RGB888 || format == SDL_PIXELFORMAT_ARGB8888) {
        for (int y = 0; y < h; ++y) {
            SwapRedBlue(source + static_cast<std::ptrdiff_t>(y) * sourcePitch,
                        target + static_cast<std::ptrdiff_t>(y) * surface->pitch, w);
        }
        // One fence after the last row covers the whole frame, and it must come before the surface
        // is unlocked and shown.
        FinishStreamedStores();
    } else {
        SDL_ConvertPixels(w, h, SDL_PIXELFORMAT_RGBA32, source, sourcePitch, format, target, surface->pitch);
    }
    if (SDL_MUSTLOCK(surface)) {
        SDL_UnlockSurface(surface);
    }
    SDL_UpdateWindowSurface(window_);
}

void Canvas::SetDrawThreads(int threads) {
    // Zero or a negative count restores the default. The value is stored even without a
    // rasteriser, so that EnsureRaster can apply it to one made later.
    drawThreads_ = threads > 0 ? threads : SoftwareRasterizer::DefaultWindowThreads();
    if (raster_ != nullptr) {
        raster_->SetThreads(drawThreads_);
    }
}

int Canvas::drawThreads() const { return raster_ != nullptr ? raster_->threads() : 0; }

int Canvas::width() const {
    int w = 0;
    int h = 0;
    OutputSize(w, h);
    return w;
}

int Canvas::height() const {
    int w = 0;
    int h = 0;
    OutputSize(w, h);
    return h;
}

void Canvas::BeginFrame(const Color& color) {
    drawCalls_ = 0;
    const SDL_Color c = ToSdl(color);
    if (raster_ != nullptr) {
        if (window_ != nullptr) {
            // A window can change size between frames; an off-screen buffer keeps the size it was
            // created with.
            EnsureRaster();
        }
        raster_->SetClip({0, 0, 0, 0});
        // On a 1280 by 720 output, a game area 960 wide starting at x = 160 is not whole, so the
        // black fill comes first. When the area covers everything, that fill would be painted over
        // and is skipped.
        const bool whole = gameArea_.x <= 0 && gameArea_.y <= 0 && gameArea_.x + gameArea_.w >= raster_->width() &&
                           gameArea_.y + gameArea_.h >= raster_->height();
        if (!whole) {  // the bars beside a letterboxed game area
            raster_->Fill({0, 0, raster_->width(), raster_->height()}, {0, 0, 0, 255});
        }
        raster_->Fill(gameArea_, {c.r, c.g, c.b, 255});
        return;
    }
    // The clip left by the previous frame would otherwise cut the fill of the game area, and with
    // blending off the colour replaces what was there.
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
    SDL_RenderFillRect(renderer_, &gameArea_);
}

void Canvas::SetClip(const SDL_Rect& clip) {
    // Geometry already collected belongs to the old clip, so it is sent before the clip changes.
    Flush();
    if (raster_ != nullptr) {
        raster_->SetClip(clip);
    } else if (clip.w <= 0 || clip.h <= 0) {
        SDL_RenderSetClipRect(renderer_, nullptr);
    } else {
        SDL_RenderSetClipRect(renderer_, &clip);
    }
}

void Canvas::FillRect(const SDL_Rect& rect, const Color& color) {
    // Sends the waiting batch first, so that the rectangle lands on top of what was drawn before
    // it.
    Flush();
    const SDL_Color c = ToSdl(color);
    ++drawCalls_;
    if (raster_ != nullptr) {
        raster_->Blend(rect, c);
        return;
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderFillRect(renderer_, &rect);
}

void Canvas::AddQuads(Texture* texture, const SDL_Vertex* vertices, int vertexCount) {
    if (vertexCount < 4) {
        return;
    }
    if (texture != batchTexture_) {
        Flush();
        // Set after Flush, which resets it to null. The texture is not read before the batch is
        // flushed, so it must still exist then, whereas the vertices are copied at once.
        batchTexture_ = texture;
    }
    const int base = static_cast<int>(vertices_.size());
    vertices_.insert(vertices_.end(), vertices, vertices + vertexCount);
    for (int q = 0; q + 3 < vertexCount; q += 4) {
        const int i = base + q;
        // Each quad becomes two triangles sharing the diagonal from its first to its third corner:
        // with base 8, the first quad gives 8, 9, 10 and 8, 10, 11. Corners must therefore come in
        // order around the outline. One to three vertices left over at the end get no indices and
        // are not drawn.
        indices_.insert(indices_.end(), {i, i + 1, i + 2, i, i + 2, i + 3});
    }
}

void Canvas::AddTriangles(Texture* texture, const SDL_Vertex* vertices, int vertexCount, const int* indices,
                          int indexCount) {
    if (vertexCount <= 0 || indexCount < 3) {
        return;
    }
    if (texture != batchTexture_) {
        Flush();
        batchTexture_ = texture;
    }
    const int base = static_cast<int>(vertices_.size());
    vertices_.insert(vertices_.end(), vertices, vertices + vertexCount);
    for (int k = 0; k < indexCount; ++k) {
        // Indices are shifted to where this call's vertices begin in the batch. One out of range
        // becomes the call's first vertex instead of being dropped, which keeps the later indices
        // in their groups of three: with base 10 and 4 vertices, index 7 turns into 10. For the
        // same reason indexCount should be a multiple of three.
        indices_.push_back(base + (indices[k] >= 0 && indices[k] < vertexCount ? indices[k] : 0));
    }
}

SDL_Texture* Canvas::BindTexture(Texture* texture) {
    return texture != nullptr ? texture->Bind(renderer_, id_, alive_) : nullptr;
}

void Canvas::Flush() {
    if (!indices_.empty()) {
        ++drawCalls_;
        if (raster_ != nullptr) {
            // A null batch texture means plain coloured triangles. A texture that has no surface
            // is a different case: its batch is discarded, not drawn untextured.
            SDL_Surface* surface = batchTexture_ != nullptr ? batchTexture_->surface() : nullptr;
            if (surface != nullptr) {
                const SoftwareRasterizer::Source source{static_cast<const std::uint8_t*>(surface->pixels), surface->w,
                                                        surface->h, surface->pitch, batchTexture_->contentId()};
                raster_->Triangles(&source, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                                   static_cast<int>(indices_.size()));
            } else if (batchTexture_ == nullptr) {
                raster_->Triangles(nullptr, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                                   static_cast<int>(indices_.size()));
            }
        } else {
            SDL_Texture* sdlTexture = BindTexture(batchTexture_);
            // Follows the same rule on the SDL path: a texture that could not be bound drops its
            // batch, while a null one draws plain colour.
            if (batchTexture_ == nullptr || sdlTexture != nullptr) {
                SDL_RenderGeometry(renderer_, sdlTexture, vertices_.data(), static_cast<int>(vertices_.size()),
                                   indices_.data(), static_cast<int>(indices_.size()));
            }
        }
    }
    // Clearing happens even when nothing was drawn, so the next Add call starts an empty batch;
    // clear() keeps the vectors' capacity for reuse.
    vertices_.clear();
    indices_.clear();
    batchTexture_ = nullptr;
}

void Canvas::EndFrame() {
    Flush();
    if (raster_ != nullptr) {
        raster_->Execute();
        // The finished buffer takes one of three ways out: through the streaming texture when a
        // renderer presents it, straight to the window surface when there is no renderer, or
        // nowhere when off screen.
        if (window_ != nullptr && presentTexture_ != nullptr) {
            SDL_UpdateTexture(presentTexture_, nullptr, raster_->pixels().data(), raster_->width() * 4);
            SDL_RenderCopy(renderer_, presentTexture_, nullptr, nullptr);
        } else if (window_ != nullptr && renderer_ == nullptr) {
            PresentToWindowSurface();
        }
    }
    if (window_ != nullptr && renderer_ != nullptr) {
        SDL_RenderPresent(renderer_);
    }
}

Image Canvas::ReadPixels() {
    Flush();
    const int w = width();
    const int h = height();
    std::vector<Rgba8> top(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    if (raster_ != nullptr) {
        // Carries out what has been recorded so far, so a read in the middle of a frame includes
        // the drawing calls made up to now.
        raster_->Execute();
        std::memcpy(top.data(), raster_->pixels().data(), top.size() * 4);
    } else if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, top.data(), w * 4) != 0) {
        Log::Error(std::string("reading the canvas failed: ") + SDL_GetError(), "render");
        return {};
    }
    std::vector<Rgba8> bottomUp(top.size());
    for (int row = 0; row < h; ++row) {
        // The canvas stores its top row first and Image expects the bottom row first: with h = 3,
        // row 0 goes to row 2 and row 1 stays.
        std::copy_n(top.begin() + static_cast<std::ptrdiff_t>(row) * w, w,
                    bottomUp.begin() + static_cast<std::ptrdiff_t>(h - 1 - row) * w);
    }
    Image image(w, h);
    image.SetPixels(bottomUp);
    return image;
}

bool Canvas::SavePng(const std::string& path) {
    const Image image = ReadPixels();
    if (image.empty()) {
        return false;
    }
    const std::vector<std::uint8_t> png = image.EncodeToPng();
    SDL_RWops* file = png.empty() ? nullptr : SDL_RWFromFile(path.c_str(), "wb");
    // With an item size of 1, SDL_RWwrite returns the bytes written, so a partly written file
    // counts as a failure.
    const bool ok = file != nullptr && SDL_RWwrite(file, png.data(), 1, png.size()) == png.size();
    if (file != nullptr) {
        SDL_RWclose(file);
    }
    if (!ok) {
        Log::Error("screenshot " + path + " not written: " + SDL_GetError(), "render");
    }
    return ok;
}

}  // namespace engine
