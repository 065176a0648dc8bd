#pragma once
// Where frames are drawn: an SDL renderer over a window, or over an off-screen surface so a run
// without any display can still take screenshots. Geometry arrives as textured triangles in
// canvas pixels (origin top-left) and is batched per texture.

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Rect.h"
#include "engine/image/Image.h"

namespace engine {

class SoftwareRasterizer;
class Texture;

/// How a canvas turns triangles into pixels.
enum class CanvasBackend : unsigned char {
    /// Our own parallel CPU rasteriser (off-screen, or shown through one streaming texture).
    Software,
    /// The SDL renderer of the window (GPU when there is one).
    SdlRenderer,
    /// The SDL renderer when the display offers a hardware-accelerated one, else Software.
    Automatic,
};

class Canvas {
public:
    /// An off-screen canvas of WIDTH x HEIGHT pixels; null (error logged) when SDL fails. With
    /// SdlRenderer it draws through SDL's own software renderer into a surface (tests compare
    /// the two paths that way); Automatic means Software here.
    static std::unique_ptr<Canvas> CreateOffscreen(int width, int height,
                                                   CanvasBackend backend = CanvasBackend::Software);
    /// A canvas drawing into WINDOW with BACKEND (vsync off); null on failure.
    static std::unique_ptr<Canvas> CreateForWindow(SDL_Window* window, CanvasBackend backend = CanvasBackend::Software);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    /// Whether RENDERER draws on a graphics card (not SDL's software path).
    static bool IsAccelerated(SDL_Renderer* renderer);

    bool offscreen() const { return window_ == nullptr; }
    CanvasBackend backend() const { return raster_ != nullptr ? CanvasBackend::Software : CanvasBackend::SdlRenderer; }
    /// Output size in pixels.
    int width() const;
    int height() const;

    /// The game area inside the output (origin top-left); the whole output unless letterboxed.
    SDL_Rect gameArea() const { return gameArea_; }
    void SetGameArea(const SDL_Rect& area) { gameArea_ = area; }

    /// Clears the whole output to black and the game area to COLOR.
    void BeginFrame(const Color& color);
    /// Limits drawing to CLIP (canvas pixels, origin top-left); a zero-size rect removes the limit.
    void SetClip(const SDL_Rect& clip);
    /// Fills CLIP with COLOR (alpha blended).
    void FillRect(const SDL_Rect& rect, const Color& color);
    /// Adds quads (4 vertices each, corners in order around the quad) drawn with TEXTURE
    /// (null: untextured).
    void AddQuads(Texture* texture, const SDL_Vertex* vertices, int vertexCount);
    /// Adds indexed triangles.
    void AddTriangles(Texture* texture, const SDL_Vertex* vertices, int vertexCount, const int* indices,
                      int indexCount);
    /// Draws what is batched.
    void Flush();
    /// Flushes and shows the frame in the window (nothing more off-screen).
    void EndFrame();

    /// The output pixels as an image (bottom row first).
    Image ReadPixels();
    /// Writes the output as a PNG; false with an error logged on failure.
    bool SavePng(const std::string& path);

    /// Threads our rasteriser draws a frame on, the calling one included. Off-screen canvases
    /// (screenshots, tests) draw on the calling thread alone; a window's canvas takes
    /// SoftwareRasterizer::DefaultWindowThreads(), or 1 on a display nobody sees (SDL's dummy and
    /// off-screen video drivers). THREADS 0 or less picks the window default.
    void SetDrawThreads(int threads);
    int drawThreads() const;

    /// Draw calls issued in the last frame (for benchmarks).
    int drawCalls() const { return drawCalls_; }

private:
    Canvas() = default;
    SDL_Texture* BindTexture(Texture* texture);
    /// Makes the software raster match the output size (the window may have been resized).
    void EnsureRaster();
    /// Our rasteriser in a window: drops the renderer and shows frames through the window's
    /// surface (a software renderer stays when there is none).
    void UseWindowSurface();
    void PresentToWindowSurface();
    void OutputSize(int& w, int& h) const;

    std::unique_ptr<SoftwareRasterizer> raster_;
    int drawThreads_ = 1;
    SDL_Surface* target_ = nullptr;  // off-screen surface of the SDL software renderer
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* presentTexture_ = nullptr;
    SDL_Window* window_ = nullptr;
    SDL_Rect gameArea_{0, 0, 0, 0};
    std::uint64_t id_ = 0;
    std::shared_ptr<void> alive_;

    Texture* batchTexture_ = nullptr;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    int drawCalls_ = 0;
};

}  // namespace engine
