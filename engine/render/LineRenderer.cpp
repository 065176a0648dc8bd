/*
 * Turns a list of points into a ribbon of textured triangles. Draw converts the points to canvas
 * pixels, interpolates width and colour for each, and hands the arrays to AddStrip, which is
 * static and can also build strips from other point lists. AddStrip places two vertices per point,
 * one on each side of the line, and joins neighbouring pairs into quads for the canvas to batch.
 */
#include "engine/render/LineRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <string>

#include "engine/base/Log.h"
#include "engine/render/Canvas.h"
#include "engine/render/RenderContext.h"

namespace engine {

// A negative count empties the list; cast directly to size_t it would become a huge size.
void LineRenderer::SetVertexCount(int count) { positions_.resize(static_cast<std::size_t>(std::max(0, count))); }

void LineRenderer::SetPosition(int index, const Vector3& position) {
    if (index < 0 || index >= positionCount()) {
        Log::Warning("line point " + std::to_string(index) + " outside 0.." + std::to_string(positionCount() - 1),
                     "render");
        return;
    }
    positions_[static_cast<std::size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
    // An index out of range reads as zero without the warning that SetPosition logs.
    return index >= 0 && index < positionCount() ? positions_[static_cast<std::size_t>(index)] : Vector3::zero;
}

void LineRenderer::SetColors(const Color& start, const Color& end) {
    startColor = start;
    endColor = end;
}

void LineRenderer::SetWidth(float start, float end) {
    startWidth = start;
    endWidth = end;
}

// Uses the average of the points, or the object's own position when there are none, which also
// avoids dividing by zero. Local points are averaged first and transformed once; an affine
// transform gives the same result either way.
Vector3 LineRenderer::sortPosition() const {
    if (positions_.empty()) {
        return position();
    }
    Vector3 sum;
    for (const Vector3& p : positions_) {
        sum += p;
    }
    sum /= static_cast<float>(positions_.size());
    return useWorldSpace ? sum : localToWorld.MultiplyPoint3x4(sum);
}

void LineRenderer::Draw(RenderContext& context) const {
    if (positions_.size() < 2) {
        return;
    }
    const Matrix4x4 toPixels = useWorldSpace ? context.worldToPixels() : context.LocalToPixels(localToWorld);
    std::vector<Vector3> points;
    std::vector<float> halfWidths;
    std::vector<Color> colors;
    const auto last = static_cast<float>(positions_.size() - 1);
    for (std::size_t i = 0; i < positions_.size(); ++i) {
        // Progress counts points, not distance, so unevenly spaced points still get equal steps of
        // width and colour. The early return for fewer than two points keeps last at 1 or more.
        const float t = static_cast<float>(i) / last;
        points.push_back(toPixels.MultiplyPoint3x4(positions_[i]));
        // Half the width, in pixels: going from 0.1 to 0.3 over three points, the middle one has
        // width 0.2, so at 100 pixels per unit it extends 10 pixels to each side.
        halfWidths.push_back((startWidth + (endWidth - startWidth) * t) * 0.5f * context.pixelsPerUnit());
        colors.push_back(Color::LerpUnclamped(startColor, endColor, t));
    }
    AddStrip(context, texture.get(), points, halfWidths, colors);
}

// Both halfWidths and colors must hold at least one entry per point, as they are indexed without a
// check.
void LineRenderer::AddStrip(RenderContext& context, Texture* texture, const std::vector<Vector3>& points,
                            const std::vector<float>& halfWidths, const std::vector<Color>& colors) {
    const std::size_t n = points.size();
    if (n < 2) {
        return;
    }
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    vertices.reserve(n * 2);
    for (std::size_t i = 0; i < n; ++i) {
        // Joint normal: the average of the neighbouring segments' normals.
        const Vector3 before = i > 0 ? points[i] - points[i - 1] : points[1] - points[0];
        const Vector3 after = i + 1 < n ? points[i + 1] - points[i] : before;
        Vector2 direction = Vector2(before).normalized() + Vector2(after).normalized();
        // When the line doubles straight back the two directions cancel out, leaving nothing to
        // normalise, so the outgoing segment alone decides.
        if (direction.sqrMagnitude() < 1e-8f) {
            direction = Vector2(after).normalized();
        }
        direction = direction.normalized();
        // The direction turned by a quarter: heading right (1, 0) gives (0, 1), which points down
        // on the canvas.
        const Vector2 normal{-direction.y, direction.x};
        const float u = static_cast<float>(i) / static_cast<float>(n - 1);
        const SDL_Color c = RenderContext::ToSdl(colors[i]);
        const float w = halfWidths[i];
        vertices.push_back({{points[i].x + normal.x * w, points[i].y + normal.y * w}, c, {u, 0.0f}});
        vertices.push_back({{points[i].x - normal.x * w, points[i].y - normal.y * w}, c, {u, 1.0f}});
        if (i + 1 < n) {
            const int k = static_cast<int>(i * 2);
            // Two triangles between this pair of vertices and the next: for the first segment 0,
            // 1, 3 and 0, 3, 2. The last point starts no segment.
            indices.insert(indices.end(), {k, k + 1, k + 3, k, k + 3, k + 2});
        }
    }
    context.canvas().AddTriangles(texture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                                  static_cast<int>(indices.size()));
}

void LineRenderer::Reflect(TypeBuilder<LineRenderer>& type) {
    type.Field("useWorldSpace", &LineRenderer::useWorldSpace)
        .Field("startWidth", &LineRenderer::startWidth)
        .Field("endWidth", &LineRenderer::endWidth)
        .Field("startColor", &LineRenderer::startColor)
        .Field("endColor", &LineRenderer::endColor)
        .Field("positions", &LineRenderer::positions_);
}

}  // namespace engine
