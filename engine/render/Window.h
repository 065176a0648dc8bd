#pragma once
// The game window: resizable, with a fullscreen toggle (F11 or Alt+Enter). The game area keeps
// the aspect the window had at start and is letterboxed inside whatever size the window takes.
// Its event pump hands every event to the input handler, with mouse and touch coordinates
// already made relative to the game area, and dropped files to the drop handler.

#include <SDL.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/render/Canvas.h"

namespace engine {

class Window {
public:
    /// Opens a WIDTH x HEIGHT window titled TITLE; null (error logged) when there is no display.
    /// BACKEND picks how frames are drawn: by default the graphics card through SDL's renderer
    /// when the display offers an accelerated one, else our CPU rasteriser (much faster than
    /// SDL's own software path).
    static std::unique_ptr<Window> Open(const std::string& title, int width, int height,
                                        CanvasBackend backend = CanvasBackend::Automatic);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Receives every event (input, focus, window) after coordinates are mapped.
    std::function<void(const SDL_Event&)> eventHandler;
    /// Receives the path of every file dropped on the window.
    std::function<void(const std::string&)> dropHandler;
    /// Receives the game area's new size in pixels after a resize or fullscreen switch.
    std::function<void(int, int)> resizeHandler;

    /// Handles all pending events; false once the window was asked to close.
    bool PumpEvents();
    bool quitRequested() const { return quit_; }

    void SetFullscreen(bool fullscreen);
    bool fullscreen() const { return fullscreen_; }
    void ToggleFullscreen() { SetFullscreen(!fullscreen_); }

    Canvas& canvas() { return *canvas_; }
    SDL_Window* handle() const { return window_; }
    /// Width over height of the game area: the window's, following resizes.
    float aspect() const { return aspect_; }

    /// The largest rectangle of ASPECT centred in an OUTER_W x OUTER_H area.
    static SDL_Rect Letterbox(int outerWidth, int outerHeight, float aspect);
    /// Maps an event's mouse or touch coordinates from window pixels into AREA, whose window is
    /// WINDOW_W x WINDOW_H pixels (other events are returned unchanged).
    static SDL_Event MapToGameArea(const SDL_Event& event, const SDL_Rect& area, int windowWidth, int windowHeight);

private:
    Window() = default;
    void UpdateGameArea();

    SDL_Window* window_ = nullptr;
    std::unique_ptr<Canvas> canvas_;
    float aspect_ = 16.0f / 9.0f;
    bool fullscreen_ = false;
    bool quit_ = false;
};

}  // namespace engine
