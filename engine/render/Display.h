#pragma once
// Frame output for the application: a window when there is a display, or an off-screen canvas
// for headless runs, which draw nothing except the frame taken as a screenshot.

#include <memory>
#include <string>

namespace engine {

class Canvas;
class RenderWorld;
class Window;

class Display {
public:
    struct Options {
        /// No window: frames are not drawn, screenshots use an off-screen canvas.
        bool headless = false;
        int width = 1280;
        int height = 720;
        std::string title = "brakkel";
    };

    /// Opens the window (or the off-screen canvas when headless); null when neither works.
    static std::unique_ptr<Display> Create(const Options& options);
    ~Display();
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    bool headless() const { return window_ == nullptr; }
    /// The window, null when headless.
    Window* window() const { return window_.get(); }
    Canvas& canvas();

    /// Pumps window events; false once the player closed the window (always true headless).
    bool PumpEvents();
    /// Draws and shows WORLD in the window; nothing when headless.
    void Present(const RenderWorld& world);
    /// Draws WORLD and writes it to PATH as a PNG (headless or not); false on failure.
    bool Screenshot(const RenderWorld& world, const std::string& path);

private:
    Display() = default;

    std::unique_ptr<Window> window_;
    std::unique_ptr<Canvas> offscreen_;
};

}  // namespace engine
