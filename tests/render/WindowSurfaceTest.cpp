// A window drawn by our rasteriser shows exactly the frame it drew: the copy into the window's
// surface (red and blue swapped, eight pixels at a time after the surface's first aligned
// column, the rest one by one) loses or moves no pixel, whatever the window's width.

#include <gtest/gtest.h>
#include <SDL.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/image/Image.h"
#include "engine/render/Canvas.h"
#include "engine/render/Texture.h"
#include "engine/render/Window.h"

namespace engine {
namespace {

TEST(WindowSurface, ShowsEveryPixelOfTheDrawnFrame) {
    // SDL's dummy display keeps the window's surface in memory, where it can be read back.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    for (const int width : {37, 64, 9}) {
        SCOPED_TRACE("width " + std::to_string(width));
        constexpr int kHeight = 5;
        auto window = Window::Open("surface", width, kHeight, CanvasBackend::Software);
        if (window == nullptr) GTEST_SKIP() << "no window could be opened here";
        SDL_Surface* surface = SDL_GetWindowSurface(window->handle());
        ASSERT_NE(surface, nullptr);
        // Texels that differ in every channel, drawn one to one over the whole window.
        Image image(width, kHeight);
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < width; ++x) {
                image.SetPixel(x, y, Rgba8{static_cast<std::uint8_t>(7 * x), static_cast<std::uint8_t>(50 * y + x),
                                           static_cast<std::uint8_t>(255 - 3 * x), 255});
            }
        }
        const std::shared_ptr<Texture> texture = Texture::FromImage(image);
        Canvas& canvas = window->canvas();
        canvas.BeginFrame(Color(0.0f, 0.0f, 0.0f, 1.0f));
        const auto w = static_cast<float>(width);
        const auto h = static_cast<float>(kHeight);
        const SDL_Color white{255, 255, 255, 255};
        const SDL_Vertex quad[4] = {{{0, 0}, white, {0, 0}}, {{w, 0}, white, {1, 0}}, {{w, h}, white, {1, 1}}, {{0, h}, white, {0, 1}}};
        canvas.AddQuads(texture.get(), quad, 4);
        canvas.EndFrame();
        const Image drawn = canvas.ReadPixels();
        ASSERT_EQ(drawn.width(), width);
        if (SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
        int wrong = 0;
        for (int y = 0; y < kHeight; ++y) {
            const auto* row = reinterpret_cast<const Uint32*>(static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch);
            for (int x = 0; x < width; ++x) {
                Uint8 r = 0, g = 0, b = 0;
                SDL_GetRGB(row[x], surface->format, &r, &g, &b);
                const Rgba8 want = drawn.GetPixel(x, kHeight - 1 - y);  // the image's rows run bottom-up
                wrong += r != want.r || g != want.g || b != want.b;
            }
        }
        if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
        EXPECT_EQ(wrong, 0);
        EXPECT_NE(drawn.GetPixel(3, 1).r, drawn.GetPixel(4, 1).r) << "the texture was drawn";
    }
}

}  // namespace
}  // namespace engine
