/*
 * Draws a sprite as up to nine quads on a 4 x 4 grid of cut lines. The positions come from the
 * panel's size and the texture coordinates from the sprite's borders, so the two can scale apart;
 * all the pieces then go to the canvas in one call.
 */
#include "engine/render/SlicedSprite.h"

#include <algorithm>
#include <vector>

#include "engine/render/Canvas.h"
#include "engine/render/RenderContext.h"
#include "engine/render/Sprite.h"

namespace engine {

void SlicedSprite::Draw(RenderContext& context) const {
    const Sprite* sprite = CurrentSprite();
    if (sprite == nullptr || color.a <= 0.0f) {
        return;
    }
    const Vector2 unit = sprite->unitsPerPixel();
    const float width = dimensions.x;
    const float height = dimensions.y;
    // Borders in world units, shrunk together when the panel is smaller than both borders.
    float left = sprite->borderLeft * unit.x;
    float right = sprite->borderRight * unit.x;
    float top = sprite->borderTop * unit.y;
    float bottom = sprite->borderBottom * unit.y;
    // Borders of 1.5 and 0.5 on a panel 1 wide give k = 0.5, so they become 0.75 and 0.25 and meet
    // with no middle left. The texture cuts below keep the full borders, so the corners are
    // squeezed, not cropped.
    if (left + right > width && left + right > 0.0f) {
        const float k = width / (left + right);
        left *= k;
        right *= k;
    }
    if (top + bottom > height && top + bottom > 0.0f) {
        const float k = height / (top + bottom);
        top *= k;
        bottom *= k;
    }
    // The pivot lands on the local origin: pivot 0.5 on a panel 4 wide spans -2 to 2.
    const float x0 = -sprite->pivot.x * width;
    const float y0 = -sprite->pivot.y * height;
    const float xs[4] = {x0, x0 + left, x0 + width - right, x0 + width};
    // Runs upward from the bottom edge, so row 0 is the bottom row and vs must follow the same
    // order.
    const float ys[4] = {y0, y0 + bottom, y0 + height - top, y0 + height};
    const float pw = sprite->pixels.width;
    const float ph = sprite->pixels.height;
    const float us[4] = {sprite->UvAt(0, 0).x, sprite->UvAt(sprite->borderLeft, 0).x,
                         sprite->UvAt(pw - sprite->borderRight, 0).x, sprite->UvAt(pw, 0).x};
    // Texture rows run down: the bottom edge of the picture is at pixel row ph.
    const float vs[4] = {sprite->UvAt(0, ph).y, sprite->UvAt(0, ph - sprite->borderBottom).y,
                         sprite->UvAt(0, sprite->borderTop).y, sprite->UvAt(0, 0).y};
    // The sprite scale is applied first, inside the object's placement, so it stretches the
    // borders as well.
    const Matrix4x4 m = context.LocalToPixels(localToWorld * Matrix4x4::Scale(scale));
    const SDL_Color c = RenderContext::ToSdl(color);
    std::vector<SDL_Vertex> quads;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            if (!fillCenter && row == 1 && column == 1) {
                continue;
            }
            // Drops pieces with no area, such as those of a zero border or a middle squeezed away
            // above.
            if (xs[column + 1] <= xs[column] || ys[row + 1] <= ys[row]) {
                continue;
            }
            quads.push_back(RenderContext::Vertex(m, xs[column], ys[row], c, us[column], vs[row]));
            quads.push_back(RenderContext::Vertex(m, xs[column + 1], ys[row], c, us[column + 1], vs[row]));
            quads.push_back(RenderContext::Vertex(m, xs[column + 1], ys[row + 1], c, us[column + 1], vs[row + 1]));
            quads.push_back(RenderContext::Vertex(m, xs[column], ys[row + 1], c, us[column], vs[row + 1]));
        }
    }
    context.canvas().AddQuads(sprite->texture.get(), quads.data(), static_cast<int>(quads.size()));
}

void SlicedSprite::Reflect(TypeBuilder<SlicedSprite>& type) {
    type.Field("dimensions", &SlicedSprite::dimensions).Field("fillCenter", &SlicedSprite::fillCenter);
}

}  // namespace engine
