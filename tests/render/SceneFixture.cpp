/*
 * Draws an arrow and a disc texel by texel side by side in one atlas, so tests know each sprite's
 * exact colours without an image file. Both sprites share one texture and differ in name and pixel
 * rectangle.
 */
#include "SceneFixture.h"

#include <cmath>

#include "engine/image/Image.h"

namespace engine::testing {

std::shared_ptr<SpriteCollection> MakeTestSprites() {
    Image atlas(128, 64);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            // Image rows count from the bottom: y = 63 is the top row.
            Rgba8 pixel = x < 32 ? Rgba8{220, 40, 40, 255} : Rgba8{40, 80, 220, 255};
            const bool shaft = y >= 28 && y < 36 && x >= 8 && x < 48;
            // The head narrows to the right: 16 rows either side of y = 32 at x = 40, one at x =
            // 55.
            const bool head = x >= 40 && x < 56 && std::abs(y - 32) <= (56 - x);
            const bool mast = x >= 8 && x < 16 && y >= 28 && y < 56;
            if (shaft || head || mast) {
                pixel = Rgba8{255, 255, 255, 255};
            }
            atlas.SetPixel(x, y, pixel);
            const float dx = static_cast<float>(x) - 31.5f;
            const float dy = static_cast<float>(y) - 31.5f;
            // Centred between texels 31 and 32, which leaves two clear columns at either side.
            const bool inside = dx * dx + dy * dy <= 30.0f * 30.0f;
            atlas.SetPixel(64 + x, y, inside ? Rgba8{250, 210, 40, 255} : Rgba8{0, 0, 0, 0});
        }
    }
    auto texture = Texture::FromImage(atlas);
    auto collection = std::make_shared<SpriteCollection>("test");
    Sprite arrow;
    arrow.name = "arrow";
    arrow.texture = texture;
    arrow.pixels = {0, 0, 64, 64};
    arrow.size = {0.5f, 0.5f};
    collection->Add(arrow);
    Sprite disc = arrow;
    disc.name = "disc";
    disc.pixels = {64, 0, 64, 64};
    collection->Add(disc);
    return collection;
}

}  // namespace engine::testing
