/*
 * Covers the camera's viewport with one untextured quad in the tint's colour, skipped when fully
 * transparent.
 */
#include "engine/render/ScreenTint.h"

#include "engine/render/Canvas.h"
#include "engine/render/RenderContext.h"

namespace engine {

void ScreenTint::Draw(RenderContext& context) const {
    if (color.a <= 0.0f) {
        return;
    }
    const SDL_Rect& v = context.viewport();
    const SDL_Color c = RenderContext::ToSdl(color);
    const auto x0 = static_cast<float>(v.x);
    const auto y0 = static_cast<float>(v.y);
    const auto x1 = static_cast<float>(v.x + v.w);
    const auto y1 = static_cast<float>(v.y + v.h);
    // Already in canvas pixels, so no matrix is applied; y grows downward, which makes y1 the
    // bottom edge where the corners start.
    const SDL_Vertex quad[4] = {{{x0, y1}, c, {0, 1}}, {{x1, y1}, c, {1, 1}}, {{x1, y0}, c, {1, 0}}, {{x0, y0}, c, {0, 0}}};
    context.canvas().AddQuads(nullptr, quad, 4);
}

void ScreenTint::Reflect(TypeBuilder<ScreenTint>& type) { type.Field("color", &ScreenTint::color); }

}  // namespace engine
