#pragma once
// One named picture in a sprite collection: a rectangle of a texture with its world size,
// pivot and, for sliced panels, the borders that keep their size when the sprite stretches.

#include <memory>
#include <string>

#include "engine/base/Rect.h"
#include "engine/base/Vector2.h"

namespace engine {

class Texture;

class Sprite {
public:
    std::string name;
    std::shared_ptr<Texture> texture;
    /// Source rectangle in texture pixels, origin at the texture's top-left corner.
    Rect pixels;
    /// Size drawn at scale 1, world units.
    Vector2 size{1.0f, 1.0f};
    /// Point of the sprite placed at its object's origin, 0..1 from the bottom-left corner.
    Vector2 pivot{0.5f, 0.5f};
    /// Slice borders in texture pixels (left, right, top, bottom) for sliced drawing.
    float borderLeft = 0.0f;
    float borderRight = 0.0f;
    float borderTop = 0.0f;
    float borderBottom = 0.0f;

    /// World units per texture pixel along x and y.
    Vector2 unitsPerPixel() const;
    /// Texture coordinates (0..1) of a point given in source pixels from the rectangle's top-left.
    Vector2 UvAt(float px, float py) const;
};

}  // namespace engine
