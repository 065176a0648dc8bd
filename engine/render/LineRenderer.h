#pragma once
// A polyline drawn as a strip of constant screen-facing width that runs from the start width and
// colour to the end ones along its points.

#include <memory>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Vector3.h"
#include "engine/render/Renderer.h"

namespace engine {

class Texture;

class LineRenderer : public Renderer {
    BRAKKEL_COMPONENT(LineRenderer, Renderer)

public:
    /// Fields a prefab may set.
    static void Reflect(TypeBuilder<LineRenderer>& type);

    /// Points are world positions when true, else local to the object.
    bool useWorldSpace = true;
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color startColor = Color::white;
    Color endColor = Color::white;
    /// Stretched along the line; untextured when null.
    std::shared_ptr<Texture> texture;

    int positionCount() const { return static_cast<int>(positions_.size()); }
    /// Resizes the point list; new points are at the origin.
    void SetVertexCount(int count);
    void SetPositionCount(int count) { SetVertexCount(count); }
    /// Sets point INDEX; ignored (with a warning) outside 0..count-1.
    void SetPosition(int index, const Vector3& position);
    Vector3 GetPosition(int index) const;
    void SetPositions(const std::vector<Vector3>& positions) { positions_ = positions; }
    void SetColors(const Color& start, const Color& end);
    void SetWidth(float start, float end);

    Vector3 sortPosition() const override;
    void Draw(RenderContext& context) const override;

    /// Adds a strip through POINTS (canvas pixels) with per-point half widths and colours.
    static void AddStrip(RenderContext& context, Texture* texture, const std::vector<Vector3>& points,
                         const std::vector<float>& halfWidths, const std::vector<Color>& colors);

private:
    std::vector<Vector3> positions_;

};

}  // namespace engine
