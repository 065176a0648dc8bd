#pragma once
// Owning handle of an SDL surface.

#include <SDL.h>

#include <memory>

namespace engine {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

/// A new WIDTH x HEIGHT surface of RGBA bytes, transparent; null when SDL refuses.
SurfacePtr MakeRgbaSurface(int width, int height);

}  // namespace engine
