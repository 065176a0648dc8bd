/*
 * Checks the window's coordinate arithmetic through static calls on plain numbers, so no window
 * has to be opened. One part fits a centred game area of fixed aspect into a window; the other
 * moves pointer events from window coordinates into such an area.
 */
#include <gtest/gtest.h>

#include "engine/render/Window.h"

namespace engine {
namespace {

struct BoxCase {
    int w, h;
    float aspect;
    SDL_Rect expected;
};

class Letterbox : public ::testing::TestWithParam<BoxCase> {};

TEST_P(Letterbox, KeepsTheStartingAspectCentred) {
    const BoxCase c = GetParam();
    const SDL_Rect r = Window::Letterbox(c.w, c.h, c.aspect);
    EXPECT_EQ(r.x, c.expected.x);
    EXPECT_EQ(r.y, c.expected.y);
    EXPECT_EQ(r.w, c.expected.w);
    EXPECT_EQ(r.h, c.expected.h);
}

// For 1280x1024 at 16:9 the width limits: 1280 / (16/9) = 720 high, leaving (1024 - 720) / 2 = 152
// above. An empty window still yields a 1x1 area, never a zero size.
INSTANTIATE_TEST_SUITE_P(Sizes, Letterbox,
                         ::testing::Values(BoxCase{1280, 720, 16.0f / 9.0f, {0, 0, 1280, 720}},
                                           BoxCase{1280, 1024, 16.0f / 9.0f, {0, 152, 1280, 720}},  // bars top and bottom
                                           BoxCase{1920, 720, 4.0f / 3.0f, {480, 0, 960, 720}},    // bars at the sides
                                           BoxCase{0, 0, 2.0f, {0, 0, 1, 1}}));

TEST(WindowEvents, PointerCoordinatesBecomeGameAreaCoordinates) {
    const SDL_Rect area{100, 50, 800, 600};
    SDL_Event click{};
    click.type = SDL_MOUSEBUTTONDOWN;
    click.button.x = 140;
    click.button.y = 60;
    const SDL_Event mappedClick = Window::MapToGameArea(click, area, 1000, 700);
    EXPECT_EQ(mappedClick.button.x, 40);
    EXPECT_EQ(mappedClick.button.y, 10);
    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    finger.tfinger.x = 0.5f;  // window centre
    finger.tfinger.y = 0.5f;
    const SDL_Event mappedFinger = Window::MapToGameArea(finger, area, 1000, 700);
    EXPECT_NEAR(mappedFinger.tfinger.x, 0.5f, 1e-6f);
    // Fingers come as fractions of the window, so they go through pixels: 0.5 * 700 = 350, less
    // the 50 offset, over the area's 600 gives 0.5.
    EXPECT_NEAR(mappedFinger.tfinger.y, (350.0f - 50.0f) / 600.0f, 1e-6f);
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_a;
    EXPECT_EQ(Window::MapToGameArea(key, area, 1000, 700).key.keysym.sym, SDLK_a);
}

}  // namespace
}  // namespace engine
