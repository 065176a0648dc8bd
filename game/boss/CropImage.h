#pragma once
// Pixel operations on an image for the custom face: cutting a block out and quarter turns.

#include "engine/image/Image.h"

namespace game {

class CropImage {
public:
    /// Keeps the w × h block whose bottom-left corner is (x, y). False (logged, image unchanged)
    /// when the block does not lie inside the image.
    static bool Crop(engine::Image& image, int width, int height, int x, int y);
    static bool Crop(engine::Image& image, int width, int height) { return Crop(image, width, height, 0, 0); }
    /// Turns a square image by quarter turns clockwise (1), half (2) or counter-clockwise (3).
    static void Rotate(engine::Image& image, int quarterTurns);
};

}  // namespace game
