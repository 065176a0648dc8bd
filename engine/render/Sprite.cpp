/*
 * Converts a sprite's texture-pixel rectangle into world scale and texture coordinates.
 */
#include "engine/render/Sprite.h"

#include "engine/render/Texture.h"

namespace engine {

Vector2 Sprite::unitsPerPixel() const {
    // An empty axis gives 0 instead of dividing by zero.
    return {pixels.width != 0.0f ? size.x / pixels.width : 0.0f, pixels.height != 0.0f ? size.y / pixels.height : 0.0f};
}

Vector2 Sprite::UvAt(float px, float py) const {
    // With no texture the divisor is 1, so UvAt returns plain pixel positions.
    const float tw = texture != nullptr ? static_cast<float>(texture->width()) : 1.0f;
    const float th = texture != nullptr ? static_cast<float>(texture->height()) : 1.0f;
    return {(pixels.x + px) / tw, (pixels.y + py) / th};
}

}  // namespace engine
