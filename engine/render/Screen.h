#pragma once
// The size of the game area in pixels: the letterboxed part of the window, or the off-screen
// surface. Screen coordinates have their origin at the bottom-left corner, y up.

namespace engine {

class Screen {
public:
    /// Game-area width and height in pixels (1280 x 720 until a canvas sets them).
    static int width() { return width_; }
    static int height() { return height_; }
    static void SetSize(int width, int height);

private:
    static inline int width_ = 1280;
    static inline int height_ = 720;
};

}  // namespace engine
