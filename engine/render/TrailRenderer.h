#pragma once
// A trail left behind a moving object: a strip through the object's recent positions, each
// point living `time` seconds, narrowing from the start to the end width and fading to the end
// colour with age. Its material colour tints the whole trail.

#include <deque>
#include <memory>

#include "engine/base/Color.h"
#include "engine/render/Renderer.h"

namespace engine {

class Texture;

class TrailRenderer : public Renderer {
    BRAKKEL_COMPONENT(TrailRenderer, Renderer)

public:
    /// Fields a prefab may set.
    static void Reflect(TypeBuilder<TrailRenderer>& type);

    /// Seconds a point of the trail lives.
    float time = 1.0f;
    float startWidth = 0.1f;
    float endWidth = 0.0f;
    Color startColor = Color::white;
    Color endColor{1.0f, 1.0f, 1.0f, 0.0f};
    /// Tint of the whole trail (the material's main colour).
    Color materialColor = Color::white;
    /// The object must move this far before a new point is added, world units.
    float minVertexDistance = 0.05f;
    std::shared_ptr<Texture> texture;

    /// Removes every point.
    void Clear() { points_.clear(); }
    int pointCount() const { return static_cast<int>(points_.size()); }

    void Advance(float dt) override;
    void Draw(RenderContext& context) const override;

private:
    struct Point {
        Vector3 position;
        float age;
    };
    std::deque<Point> points_;

};

}  // namespace engine
