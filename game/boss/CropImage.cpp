/*
 * Cuts a block out of an image or turns it by quarter turns, gathering the pixels in a new buffer
 * and then writing them into the caller's image.
 */
#include "game/boss/CropImage.h"

#include <string>
#include <vector>

#include "engine/base/Log.h"

namespace game {

bool CropImage::Crop(engine::Image& image, int width, int height, int x, int y) {
    std::vector<engine::Rgba8> block = image.GetPixels(x, y, width, height);
    if (width < 1 || height < 1 || block.empty()) {
        engine::Log::Error("The face square " + std::to_string(width) + " x " + std::to_string(height) + " at (" +
                               std::to_string(x) + ", " + std::to_string(y) + ") lies outside the " +
                               std::to_string(image.width()) + " x " + std::to_string(image.height()) + " photo",
                           "CropImage");
        return false;
    }
    engine::Image cut(width, height);
    cut.SetPixels(block);
    image = std::move(cut);
    return true;
}

void CropImage::Rotate(engine::Image& image, int quarterTurns) {
    // Folds negative and large turns into 0 to 3: -1 gives (-1 + 4) % 4 = 3, and 5 gives 1.
    const int r = ((quarterTurns % 4) + 4) % 4;
    if (r == 0 || image.empty()) return;
    const int w = image.width(), h = image.height();
    const std::vector<engine::Rgba8>& old = image.GetPixels();
    // A separate buffer is needed because at() still reads the old pixels while the turned ones
    // are gathered.
    std::vector<engine::Rgba8> turned;
    turned.reserve(old.size());
    const auto at = [&](int x, int y) { return old[static_cast<std::size_t>(x + w * y)]; };
    if (r == 1) {
        // Rows run from the bottom up, so the old right column, read upwards, becomes the new
        // bottom row: a clockwise turn.
        for (int x = w - 1; x >= 0; --x)
            for (int y = 0; y < h; ++y) turned.push_back(at(x, y));
    } else if (r == 2) {
        for (int y = h - 1; y >= 0; --y)
            for (int x = w - 1; x >= 0; --x) turned.push_back(at(x, y));
    } else {
        for (int x = 0; x < w; ++x)
            for (int y = h - 1; y >= 0; --y) turned.push_back(at(x, y));
    }
    // Square faces only turn in place; an oblong picture's turn keeps its size as it is.
    image.SetPixels(turned);
}

}  // namespace game
