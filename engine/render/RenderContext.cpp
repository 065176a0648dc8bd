/*
 * Builds the camera's world-to-pixel mapping once, at construction, and offers static helpers that
 * turn mapped points and colours into SDL vertices. Later changes to the camera aren't picked up,
 * so a context serves a single view. It holds references to the camera and canvas, which must
 * outlive it.
 */
#include "engine/render/RenderContext.h"

#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"

namespace engine {

RenderContext::RenderContext(const Camera& camera, Canvas& canvas, const SDL_Rect& viewport)
    : camera_(camera), canvas_(canvas), viewport_(viewport) {
    // A zero size would divide by zero below, so it falls back to 1.
    const float halfHeight = camera.orthographicSize != 0.0f ? camera.orthographicSize : 1.0f;
    const float halfWidth = halfHeight * camera.aspect();
    const auto vw = static_cast<float>(viewport.w);
    const auto vh = static_cast<float>(viewport.h);
    // Camera-local units to pixels: centre of the viewport, y flipped to run down.
    Matrix4x4 toViewport = Matrix4x4::identity;
    toViewport(0, 0) = vw * 0.5f / halfWidth;
    // With a viewport height of 600 at y = 0 and a half height of 5, the scale is -60, so a point
    // 5 units up lands at -300 + 300 = 0, the top edge.
    toViewport(1, 1) = -vh * 0.5f / halfHeight;
    toViewport(0, 3) = static_cast<float>(viewport.x) + vw * 0.5f;
    toViewport(1, 3) = static_cast<float>(viewport.y) + vh * 0.5f;
    // The product applies right to left: move the eye to the origin, then undo its rotation.
    const Matrix4x4 view = Matrix4x4::Rotate(Quaternion::Inverse(camera.eyeRotation())) * Matrix4x4::Translate(-camera.eyePosition());
    worldToPixels_ = toViewport * view;
    pixelsPerUnit_ = vh * 0.5f / halfHeight;
}

// Treats the point as lying at z = 0, so the matrix's third column is left out.
SDL_Vertex RenderContext::Vertex(const Matrix4x4& m, float x, float y, const SDL_Color& color, float u, float v) {
    SDL_Vertex vertex;
    vertex.position.x = m(0, 0) * x + m(0, 1) * y + m(0, 3);
    vertex.position.y = m(1, 0) * x + m(1, 1) * y + m(1, 3);
    vertex.color = color;
    vertex.tex_coord.x = u;
    vertex.tex_coord.y = v;
    return vertex;
}

SDL_Vertex RenderContext::Vertex3(const Matrix4x4& m, const Vector3& p, const SDL_Color& color) {
    SDL_Vertex vertex;
    vertex.position.x = m(0, 0) * p.x + m(0, 1) * p.y + m(0, 2) * p.z + m(0, 3);
    vertex.position.y = m(1, 0) * p.x + m(1, 1) * p.y + m(1, 2) * p.z + m(1, 3);
    vertex.color = color;
    vertex.tex_coord.x = 0.0f;
    vertex.tex_coord.y = 0.0f;
    return vertex;
}

SDL_Color RenderContext::ToSdl(const Color& color) {
    const Color32 c(color);
    return {c.r, c.g, c.b, c.a};
}

}  // namespace engine
