#pragma once
// A colour laid over the whole view of each camera that draws it, at the tint's own depth, so
// objects in front of it stay untinted (the white flash in front of or behind the stage).

#include "engine/base/Color.h"
#include "engine/render/ColorTarget.h"
#include "engine/render/Renderer.h"

namespace engine {

class ScreenTint : public Renderer, public ColorTarget {
    BRAKKEL_COMPONENT(ScreenTint, Renderer)

public:
    /// Fields a prefab may set.
    static void Reflect(TypeBuilder<ScreenTint>& type);

    /// Starts transparent white.
    Color color{1.0f, 1.0f, 1.0f, 0.0f};

    void SetAlpha(float alpha) { color.a = alpha; }
    Color GetColor() const override { return color; }
    void SetColor(const Color& c) override { color = c; }

    void Draw(RenderContext& context) const override;

};

}  // namespace engine
