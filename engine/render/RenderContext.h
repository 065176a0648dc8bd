#pragma once
// What a renderer needs while it draws for one camera: the mapping from world to canvas
// pixels and the canvas that batches its triangles.

#include <SDL.h>

#include "engine/base/Color.h"
#include "engine/base/Matrix4x4.h"
#include "engine/base/Vector2.h"
#include "engine/base/Vector3.h"

namespace engine {

class Camera;
class Canvas;
class Texture;

class RenderContext {
public:
    RenderContext(const Camera& camera, Canvas& canvas, const SDL_Rect& viewport);

    const Camera& camera() const { return camera_; }
    /// The camera's viewport in canvas pixels (origin top-left).
    const SDL_Rect& viewport() const { return viewport_; }
    Canvas& canvas() { return canvas_; }
    /// World to canvas pixels (x right, y down from the canvas' top-left; z the depth in front
    /// of the camera).
    const Matrix4x4& worldToPixels() const { return worldToPixels_; }
    /// WORLD composed with worldToPixels: local coordinates straight to canvas pixels.
    Matrix4x4 LocalToPixels(const Matrix4x4& localToWorld) const { return worldToPixels_ * localToWorld; }
    /// Canvas pixels per world unit (vertical).
    float pixelsPerUnit() const { return pixelsPerUnit_; }

    /// One vertex from a local point mapped by TO_PIXELS.
    static SDL_Vertex Vertex(const Matrix4x4& toPixels, float x, float y, const SDL_Color& color, float u, float v);
    /// One untextured vertex from a 3-D point mapped by TO_PIXELS.
    static SDL_Vertex Vertex3(const Matrix4x4& toPixels, const Vector3& p, const SDL_Color& color);
    static SDL_Color ToSdl(const Color& color);

private:
    const Camera& camera_;
    Canvas& canvas_;
    SDL_Rect viewport_;
    Matrix4x4 worldToPixels_;
    float pixelsPerUnit_ = 1.0f;
};

}  // namespace engine
