/*
 * Ties the render world to the frame loop through a Display that the system owns. Install makes
 * the display, connects the window's handlers and hands the finished system to the scene, whose
 * calls drive it from then on. Advancing, drawing and taking pictures each begin by syncing the
 * renderers, since an object may have moved after the last sync.
 */
#include "engine/render/RenderSystem.h"

#include <utility>

#include "engine/base/Log.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/render/Display.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/Window.h"

namespace engine {

void RenderSystem::Install(Application& app, Handlers handlers) {
    Display::Options options;
    options.headless = app.options().headless;
    options.width = app.options().width;
    options.height = app.options().height;
    auto display = Display::Create(options);
    // Only a failed window gets this second try; a failed headless canvas goes straight to the
    // error below, and the scene then runs without a render system.
    if (display == nullptr && !options.headless) {
        Log::Warning("no window; drawing off-screen only", "render");
        options.headless = true;
        display = Display::Create(options);
    }
    if (display == nullptr) {
        Log::Error("no canvas could be made; nothing will be drawn", "render");
        return;
    }
    if (Window* window = display->window()) {
        window->eventHandler = std::move(handlers.event);
        window->dropHandler = std::move(handlers.drop);
        // Copied, not moved like the two above: the call below still needs it.
        window->resizeHandler = handlers.resized;
        app.SetWindowed(true);
    }
    // The first size is reported by hand, for off-screen canvases too, so the listener need not
    // wait for a resize.
    if (handlers.resized) {
        handlers.resized(Screen::width(), Screen::height());
    }
    auto system = std::make_unique<RenderSystem>(std::move(display), RenderWorld::Main(), app.options().screenshotPath);
    system->SetFrameShots(app.options().screenshotsAt);
    system->SetNamedShots(app.options().shotPrefix, std::move(handlers.shotsAsked));
    app.scene().AddSystem(std::move(system));
}

RenderSystem::RenderSystem(std::unique_ptr<Display> display, RenderWorld& world, std::string screenshotPath)
    : display_(std::move(display)), world_(world), screenshotPath_(std::move(screenshotPath)) {}

RenderSystem::~RenderSystem() = default;

void RenderSystem::SyncRenderers() {
    for (Renderer* renderer : world_.renderers()) {
        renderer->SyncWithObject();
    }
}

void RenderSystem::AfterLateUpdate(Scene& /*scene*/) {
    // Synced before the advance, so animation starts from the placements this frame's LateUpdate
    // left.
    SyncRenderers();
    world_.Update(Time::deltaTime());
    TakeDueFrameShots();
}

void RenderSystem::TakeDueFrameShots() {
    if (shotsAsked_) {
        // Asked for even without a prefix, so the names do not pile up unread.
        for (const std::string& name : shotsAsked_()) {
            // The parts are joined as they are: prefix "run_" and name "menu" give "run_menu.png".
            if (!shotPrefix_.empty()) TakeScreenshot(shotPrefix_ + name + ".png");
        }
    }
    if (frameShots_.empty()) return;
    const int frame = Time::frameCount();
    for (const AppOptions::FrameShot& shot : frameShots_) {
        // A failed write is logged by the canvas; the run goes on.
        if (shot.frame == frame) TakeScreenshot(shot.path);
    }
}

void RenderSystem::Render(Scene& /*scene*/) {
    SyncRenderers();
    display_->Present(world_);
    // Closing the window ends the run like a quit, so the game saves on the way out.
    if (!display_->PumpEvents()) {
        if (Application* app = Application::Current()) app->Quit();
    }
}

void RenderSystem::OnSceneClosing(Scene& /*scene*/) {
    if (!screenshotPath_.empty()) {
        TakeScreenshot(screenshotPath_);
    }
}

bool RenderSystem::TakeScreenshot(const std::string& path) {
    SyncRenderers();
    return display_->Screenshot(world_, path);
}

}  // namespace engine
