/*
 * Sends frames to one of two outputs chosen at creation: a window with its own canvas, or a single
 * off-screen canvas. On success exactly one of the two pointers is set, and the other methods pick
 * their path by testing window_. Present draws only to a window, while Screenshot works in both
 * modes and renders the world itself, so it needs no earlier Present.
 */
#include "engine/render/Display.h"

#include "engine/base/Log.h"
#include "engine/render/Canvas.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/Screen.h"
#include "engine/render/Window.h"

namespace engine {

std::unique_ptr<Display> Display::Create(const Options& options) {
    std::unique_ptr<Display> display(new Display());
    if (!options.headless) {
        display->window_ = Window::Open(options.title, options.width, options.height);
        if (display->window_ == nullptr) {
            return nullptr;
        }
        return display;
    }
    display->offscreen_ = Canvas::CreateOffscreen(options.width, options.height);
    if (display->offscreen_ == nullptr) {
        return nullptr;
    }
    Screen::SetSize(options.width, options.height);
    return display;
}

// Defined here because deleting through the unique_ptr members needs the complete Window and
// Canvas types.
Display::~Display() = default;

Canvas& Display::canvas() { return window_ != nullptr ? window_->canvas() : *offscreen_; }

bool Display::PumpEvents() { return window_ == nullptr || window_->PumpEvents(); }

void Display::Present(const RenderWorld& world) {
    if (window_ == nullptr) {
        return;
    }
    world.Render(window_->canvas());
    window_->canvas().EndFrame();
}

bool Display::Screenshot(const RenderWorld& world, const std::string& path) {
    if (window_ != nullptr && window_->canvas().backend() != CanvasBackend::Software) {
        // Pictures always come from our rasteriser, so a shot looks the same on every machine.
        const SDL_Rect area = window_->canvas().gameArea();
        // Sized to the game area alone, so letterbox bars stay out of the picture.
        const auto shot = Canvas::CreateOffscreen(area.w, area.h);
        if (shot == nullptr) {
            return false;
        }
        world.Render(*shot);
        shot->Flush();
        const bool ok = shot->SavePng(path);
        if (ok) {
            Log::Info("screenshot written to " + path, "render");
        }
        return ok;
    }
    Canvas& target = canvas();
    world.Render(target);
    target.Flush();
    const bool ok = target.SavePng(path);
    if (ok) {
        Log::Info("screenshot written to " + path, "render");
    }
    // The shot was drawn into the window's own canvas, so that frame is finished and shown as in
    // Present.
    if (window_ != nullptr) {
        target.EndFrame();
    }
    return ok;
}

}  // namespace engine
