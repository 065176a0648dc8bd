#pragma once
// A stand-in photo for the custom face: a warm face with dark eyes, a smile and dark hair on a
// blue background, drawn to fit width × height.
#include "engine/image/Image.h"

namespace game::testing {

inline engine::Image FacePhoto(int width, int height) {
    engine::Image photo(width, height, {70, 110, 190, 255});
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const auto inside = [&](float cx, float cy, float rx, float ry) {
                const float dx = (static_cast<float>(x) - cx * w) / (rx * w), dy = (static_cast<float>(y) - cy * h) / (ry * h);
                return dx * dx + dy * dy <= 1.0f;
            };
            if (inside(0.5f, 0.5f, 0.19f, 0.31f)) photo.SetPixel(x, y, {236, 188, 150, 255});
            if (inside(0.43f, 0.58f, 0.025f, 0.04f) || inside(0.57f, 0.58f, 0.025f, 0.04f)) {
                photo.SetPixel(x, y, {40, 30, 30, 255});
            }
            if (inside(0.5f, 0.375f, 0.094f, 0.046f) && !inside(0.5f, 0.4f, 0.094f, 0.046f)) {
                photo.SetPixel(x, y, {170, 40, 50, 255});
            }
            if (inside(0.5f, 0.79f, 0.2f, 0.083f) && static_cast<float>(y) > 0.75f * h) photo.SetPixel(x, y, {90, 60, 40, 255});
        }
    }
    return photo;
}

}  // namespace game::testing
