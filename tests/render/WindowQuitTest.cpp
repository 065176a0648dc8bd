// Closing the game's window ends the run (the application quits after that frame) instead of
// leaving the loop running with no window to show it.

#include <gtest/gtest.h>
#include <SDL.h>

#include "engine/core/Application.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/RenderSystem.h"

namespace engine {
namespace {

// Asks to close the window on its third frame, as the window manager's close button does.
struct CloseButton : Behaviour {
    void Update() override {
        if (Time::frameCount() != 3) return;
        SDL_Event event{};
        event.type = SDL_QUIT;
        SDL_PushEvent(&event);
    }
};

TEST(WindowRun, ClosingTheWindowQuits) {
    AppOptions options;
    options.seed = 1;
    options.frames = 600;  // a bound in case the close is ignored
    Application app(options);
    app.hooks().installWindow = [](Application& a) { RenderSystem::Install(a, {}); };
    app.hooks().installGame = [](Application& a) { a.scene().CreateGameObject("Close").AddComponent<CloseButton>(); };
    ASSERT_EQ(app.Run(), 0);
    if (!app.IsWindowed()) GTEST_SKIP() << "no window could be opened here";
    EXPECT_TRUE(app.IsQuitting());
    EXPECT_EQ(app.finalReport()["frames"], 3);
}

}  // namespace
}  // namespace engine
