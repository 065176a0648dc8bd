#pragma once
// A sprite stretched to any size for panels: its corners keep their size, its edges stretch
// along one axis and its middle along both (nine pieces, from the sprite's slice borders).

#include "engine/base/Vector2.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

class SlicedSprite : public SpriteRenderer {
    BRAKKEL_COMPONENT(SlicedSprite, SpriteRenderer)

public:
    /// Fields a prefab may set.
    static void Reflect(TypeBuilder<SlicedSprite>& type);

    using SpriteRenderer::SpriteRenderer;

    /// Drawn size, world units (before the sprite scale and the transform).
    Vector2 dimensions{1.0f, 1.0f};
    /// Draws the middle piece (off: a frame only).
    bool fillCenter = true;

    void Draw(RenderContext& context) const override;

};

}  // namespace engine
