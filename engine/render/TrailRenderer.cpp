/*
 * Records where an object has been and draws that path as a strip. Advance ages the points, drops
 * those that reached their lifetime and adds the present position at the back; Draw walks from
 * back to front and hands pixels, half widths and colours to LineRenderer::AddStrip.
 */
#include "engine/render/TrailRenderer.h"

#include <vector>

#include "engine/render/LineRenderer.h"
#include "engine/render/RenderContext.h"

namespace engine {

void TrailRenderer::Advance(float dt) {
    for (Point& p : points_) {
        p.age += dt;
    }
    // Points join at the back with age 0, so the front is the oldest and the loop may stop at the
    // first live one.
    while (!points_.empty() && points_.front().age >= time) {
        points_.pop_front();
    }
    const Vector3 here = position();
    if (points_.empty() || (points_.back().position - here).magnitude() >= minVertexDistance) {
        points_.push_back({here, 0.0f});
    }
}

void TrailRenderer::Draw(RenderContext& context) const {
    if (points_.size() < 2 || time <= 0.0f) {
        return;
    }
    std::vector<Vector3> pixels;
    std::vector<float> halfWidths;
    std::vector<Color> colors;
    const Matrix4x4& toPixels = context.worldToPixels();
    // Newest point first, so the strip starts at the object.
    for (auto it = points_.rbegin(); it != points_.rend(); ++it) {
        const float t = it->age / time;
        pixels.push_back(toPixels.MultiplyPoint3x4(it->position));
        // With time 1, widths 0.1 to 0 and age 0.5, the strip is 0.05 units wide, so 0.025 to each
        // side before scaling to pixels.
        halfWidths.push_back((startWidth + (endWidth - startWidth) * t) * 0.5f * context.pixelsPerUnit());
        colors.push_back(Color::Lerp(startColor, endColor, t) * materialColor);
    }
    LineRenderer::AddStrip(context, texture.get(), pixels, halfWidths, colors);
}

void TrailRenderer::Reflect(TypeBuilder<TrailRenderer>& type) {
    type.Field("time", &TrailRenderer::time)
        .Field("startWidth", &TrailRenderer::startWidth)
        .Field("endWidth", &TrailRenderer::endWidth)
        .Field("startColor", &TrailRenderer::startColor)
        .Field("endColor", &TrailRenderer::endColor)
        .Field("materialColor", &TrailRenderer::materialColor)
        .Field("minVertexDistance", &TrailRenderer::minVertexDistance);
}

}  // namespace engine
