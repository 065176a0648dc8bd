#pragma once
// The render module in the frame loop: after LateUpdate it copies every renderer's placement
// from its object and advances particles, trails and other animation by the frame's game time;
// at Render it draws the main render world into the window and pumps window events; when the
// scene closes it writes the screenshot asked for with --screenshot, and after the LateUpdate of
// each frame named by --screenshot-at it writes that frame's picture (headless runs draw nothing
// else); a script's shot entries are saved the same way under the --shots prefix.

#include <SDL.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/AppOptions.h"
#include "engine/core/EngineSystem.h"

namespace engine {

class Application;
class Display;
class RenderWorld;

class RenderSystem : public EngineSystem {
public:
    /// Where window events go (the input module's handler), dropped files (photo intake) and
    /// game-area size changes (pixels).
    struct Handlers {
        std::function<void(const SDL_Event&)> event;
        std::function<void(const std::string&)> drop;
        std::function<void(int, int)> resized;
        /// Picture names asked for this frame (a script's shot entries), saved under the run's
        /// --shots prefix after the frame's LateUpdate.
        std::function<std::vector<std::string>()> shotsAsked;
    };

    /// Opens the window (an off-screen canvas when the options say headless), adds the system to
    /// the application's scene and marks the application windowed when a window opened.
    static void Install(Application& app, Handlers handlers);

    RenderSystem(std::unique_ptr<Display> display, RenderWorld& world, std::string screenshotPath);
    ~RenderSystem() override;
    /// Pictures to take after the LateUpdate of their frame (Time::frameCount(), from 1).
    void SetFrameShots(std::vector<AppOptions::FrameShot> shots) { frameShots_ = std::move(shots); }
    /// Named pictures: each name SOURCE gives is saved as PREFIX + name + ".png".
    void SetNamedShots(std::string prefix, std::function<std::vector<std::string>()> source) {
        shotPrefix_ = std::move(prefix);
        shotsAsked_ = std::move(source);
    }

    std::string_view SystemName() const override { return "render"; }
    void AfterLateUpdate(Scene& scene) override;
    void Render(Scene& scene) override;
    void OnSceneClosing(Scene& scene) override;

    Display& display() { return *display_; }
    /// Brings every attached renderer's placement up to date (also done before each frame's
    /// advance and draw).
    void SyncRenderers();
    /// Writes the current frame to PATH; false on failure.
    bool TakeScreenshot(const std::string& path);

private:
    std::unique_ptr<Display> display_;
    RenderWorld& world_;
    std::string screenshotPath_;
    std::vector<AppOptions::FrameShot> frameShots_;
    std::string shotPrefix_;
    std::function<std::vector<std::string>()> shotsAsked_;

    void TakeDueFrameShots();
};

}  // namespace engine
