/*
 * Opens an SDL window with its canvas, keeps the game area in step with the window's size and
 * turns SDL events into handler calls. Open builds everything or returns null; after that
 * PumpEvents does the work. A size change there sets aspect_ from the canvas and runs
 * UpdateGameArea, which passes the new area to the canvas, Screen and resizeHandler. Events for
 * eventHandler go through MapToGameArea, so pointer positions count from the game area's corner.
 */
#include "engine/render/Window.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/render/Canvas.h"
#include "engine/render/Screen.h"

namespace engine {

std::unique_ptr<Window> Window::Open(const std::string& title, int width, int height, CanvasBackend backend) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Error(std::string("no display: ") + SDL_GetError(), "render");
        return nullptr;
    }
    // From here on the destructor cleans up: an early return below still closes what was opened
    // and balances the SDL_InitSubSystem call.
    std::unique_ptr<Window> window(new Window());
    window->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, std::max(1, width),
                                       std::max(1, height), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window->window_ == nullptr) {
        Log::Error(std::string("window not opened: ") + SDL_GetError(), "render");
        return nullptr;
    }
    window->canvas_ = Canvas::CreateForWindow(window->window_, backend);
    if (window->canvas_ == nullptr) {
        return nullptr;
    }
    // The game area fills the window: its shape is the window's, at start and after every
    // resize or full-screen switch.
    window->aspect_ = static_cast<float>(std::max(1, width)) / static_cast<float>(std::max(1, height));
    window->UpdateGameArea();
    return window;
}

Window::~Window() {
    // The canvas draws into the window, so it has to go first.
    canvas_.reset();
    if (window_ != nullptr) {
        SDL_DestroyWindow(window_);
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// Tries the full width first and falls back to the full height when the result is too tall. For
// 1920x1080 and aspect 4/3 the height would be 1440, so it becomes 1080 with width 1440, and x is
// (1920 - 1440) / 2 = 240. An aspect of zero or less gives the whole area.
SDL_Rect Window::Letterbox(int outerWidth, int outerHeight, float aspect) {
    const int w = std::max(1, outerWidth);
    const int h = std::max(1, outerHeight);
    if (aspect <= 0.0f) {
        return {0, 0, w, h};
    }
    int areaWidth = w;
    auto areaHeight = static_cast<int>(std::lround(static_cast<float>(w) / aspect));
    if (areaHeight > h) {
        areaHeight = h;
        areaWidth = static_cast<int>(std::lround(static_cast<float>(h) * aspect));
    }
    return {(w - areaWidth) / 2, (h - areaHeight) / 2, std::max(1, areaWidth), std::max(1, areaHeight)};
}

// Needs canvas_ to exist. During Open no handler can be set yet, so the first size reaches Screen
// but not resizeHandler.
void Window::UpdateGameArea() {
    const SDL_Rect area = Letterbox(canvas_->width(), canvas_->height(), aspect_);
    canvas_->SetGameArea(area);
    Screen::SetSize(area.w, area.h);
    if (resizeHandler) {
        resizeHandler(area.w, area.h);
    }
}

SDL_Event Window::MapToGameArea(const SDL_Event& event, const SDL_Rect& area, int windowWidth, int windowHeight) {
    SDL_Event mapped = event;
    switch (event.type) {
        case SDL_MOUSEMOTION:
            mapped.motion.x = event.motion.x - area.x;
            mapped.motion.y = event.motion.y - area.y;
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            mapped.button.x = event.button.x - area.x;
            mapped.button.y = event.button.y - area.y;
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: {
            // Touch positions are 0..1 across the window; make them 0..1 across the game area.
            const auto w = static_cast<float>(std::max(1, windowWidth));
            const auto h = static_cast<float>(std::max(1, windowHeight));
            const auto aw = static_cast<float>(std::max(1, area.w));
            const auto ah = static_cast<float>(std::max(1, area.h));
            // In a window 1000 wide with an area 800 wide at x 100, 0.3 becomes (300 - 100) / 800
            // = 0.25. Touches beside the area fall outside 0..1 and are not clamped.
            mapped.tfinger.x = (event.tfinger.x * w - static_cast<float>(area.x)) / aw;
            mapped.tfinger.y = (event.tfinger.y * h - static_cast<float>(area.y)) / ah;
            mapped.tfinger.dx = event.tfinger.dx * w / aw;
            mapped.tfinger.dy = event.tfinger.dy * h / ah;
            break;
        }
        default:
            break;
    }
    return mapped;
}

bool Window::PumpEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        switch (event.type) {
            case SDL_QUIT:
                quit_ = true;
                break;
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                    // The aspect is renewed before the area is computed, so the area fills the
                    // canvas again after a resize.
                    aspect_ = static_cast<float>(std::max(1, canvas_->width())) / static_cast<float>(std::max(1, canvas_->height()));
                    UpdateGameArea();
                }
                break;
            case SDL_KEYDOWN:
                if (event.key.repeat == 0 && (event.key.keysym.sym == SDLK_F11 ||
                                              (event.key.keysym.sym == SDLK_RETURN && (event.key.keysym.mod & KMOD_ALT) != 0))) {
                    ToggleFullscreen();
                }
                break;
            case SDL_DROPFILE:
                if (event.drop.file != nullptr) {
                    const std::string path(event.drop.file);
                    // SDL leaves the path string to the receiver to free, so it is copied first.
                    // The continue below keeps the emptied event from eventHandler.
                    SDL_free(event.drop.file);
                    event.drop.file = nullptr;
                    if (dropHandler) {
                        dropHandler(path);
                    }
                }
                continue;
            default:
                break;
        }
        if (eventHandler) {
            int w = 0;
            int h = 0;
            SDL_GetWindowSize(window_, &w, &h);
            // Mouse coordinates arrive in window points; the game area is in output pixels.
            const float scale = w > 0 ? static_cast<float>(canvas_->width()) / static_cast<float>(w) : 1.0f;
            SDL_Rect area = canvas_->gameArea();
            // Brings the area down to window points: a canvas 2000 wide in a window of 1000 points
            // gives scale 2, and x 200 becomes 100.
            area.x = static_cast<int>(static_cast<float>(area.x) / scale);
            area.y = static_cast<int>(static_cast<float>(area.y) / scale);
            area.w = static_cast<int>(static_cast<float>(area.w) / scale);
            area.h = static_cast<int>(static_cast<float>(area.h) / scale);
            eventHandler(MapToGameArea(event, area, w, h));
        }
    }
    return !quit_;
}

void Window::SetFullscreen(bool on) {
    if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        Log::Warning(std::string("fullscreen switch failed: ") + SDL_GetError(), "render");
        return;
    }
    // Set only after SDL accepted the switch, so a failed one leaves ToggleFullscreen asking for
    // the same mode again. aspect_ is left alone here; it follows when PumpEvents meets the size
    // change.
    fullscreen_ = on;
    UpdateGameArea();
}

}  // namespace engine
