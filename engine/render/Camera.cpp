/*
 * Maps points between world, viewport and screen space for an orthographic view, and keeps the
 * camera registered with the main RenderWorld while it is enabled. The screen conversions go
 * through the viewport ones, which rest on eyePosition, eyeRotation and aspect, so a change to
 * those reaches them all. Placement comes from the transform once attached_ is set, and from the
 * camera's own fields before that.
 */
#include "engine/render/Camera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/Screen.h"

namespace engine {

void Camera::Reflect(TypeBuilder<Camera>& type) {
    type.Field("orthographicSize", &Camera::orthographicSize)
        .Field("nearClipPlane", &Camera::nearClipPlane)
        .Field("farClipPlane", &Camera::farClipPlane)
        .Field("depth", &Camera::depth)
        .Field("cullingMask", &Camera::cullingMask)
        .Field("enabled", &Camera::enabled)
        .Field("clearColor", &Camera::clearColor)
        .Field("backgroundColor", &Camera::backgroundColor);
}

// Covers a camera destroyed while still registered, so RemoveCamera can run twice for one camera,
// or for one that was never added.
Camera::~Camera() { RenderWorld::Main().RemoveCamera(this); }

Camera* Camera::main() {
    for (Camera* camera : RenderWorld::Main().cameras()) {
        if (camera->enabled && camera->attached_ && camera->CompareTag("MainCamera")) {
            return camera;
        }
    }
    return nullptr;
}

void Camera::OnEnable() { RenderWorld::Main().AddCamera(this); }
void Camera::OnDisable() { RenderWorld::Main().RemoveCamera(this); }

Vector3 Camera::eyePosition() const { return attached_ ? transform().position() : position; }
Quaternion Camera::eyeRotation() const { return attached_ ? transform().rotation() : rotation; }

float Camera::aspect() const {
    if (aspectSet_) {
        return aspect_;
    }
    // The shape comes from the viewport, not the whole screen: a half-width rect on a 1600 by 900
    // screen gives 800 / 900, about 0.89.
    const Rect pixels = pixelRect();
    return pixels.height > 0.0f ? pixels.width / pixels.height : 1.0f;
}

void Camera::SetAspect(float value) {
    aspect_ = value > 0.0f ? value : 1.0f;
    aspectSet_ = true;
}

Rect Camera::pixelRect() const {
    const auto w = static_cast<float>(Screen::width());
    const auto h = static_cast<float>(Screen::height());
    return {rect.x * w, rect.y * h, rect.width * w, rect.height * h};
}

// Adding one half before the cast rounds to the nearest pixel: 682.5 becomes 683.
int Camera::pixelWidth() const { return static_cast<int>(pixelRect().width + 0.5f); }
int Camera::pixelHeight() const { return static_cast<int>(pixelRect().height + 0.5f); }

Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
    const float halfHeight = orthographicSize;
    const float halfWidth = orthographicSize * aspect();
    // Maps 0..1 to -1..1 and then to world units: with orthographicSize 5 and aspect 2, halfWidth
    // is 10 and a viewport x of 0.75 becomes 5. WorldToViewportPoint undoes this step.
    const float x = (viewport.x * 2.0f - 1.0f) * halfWidth;
    const float y = (viewport.y * 2.0f - 1.0f) * halfHeight;
    return eyePosition() + eyeRotation() * Vector3{x, y, viewport.z};
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    const Vector3 local = Quaternion::Inverse(eyeRotation()) * (world - eyePosition());
    const float halfHeight = orthographicSize;
    const float halfWidth = orthographicSize * aspect();
    const float x = halfWidth != 0.0f ? (local.x / halfWidth + 1.0f) * 0.5f : 0.5f;
    const float y = halfHeight != 0.0f ? (local.y / halfHeight + 1.0f) * 0.5f : 0.5f;
    return {x, y, local.z};
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    const Rect pixels = pixelRect();
    // A viewport without area has no position to measure, so its centre is used instead of
    // dividing by zero.
    const float vx = pixels.width > 0.0f ? (screen.x - pixels.x) / pixels.width : 0.5f;
    const float vy = pixels.height > 0.0f ? (screen.y - pixels.y) / pixels.height : 0.5f;
    return ViewportToWorldPoint({vx, vy, screen.z});
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    const Vector3 viewport = WorldToViewportPoint(world);
    const Rect pixels = pixelRect();
    return {pixels.x + viewport.x * pixels.width, pixels.y + viewport.y * pixels.height, viewport.z};
}

Ray Camera::ScreenPointToRay(const Vector3& screen) const {
    // The projection is parallel, so the direction is the same for every screen point and only the
    // origin differs.
    return Ray{ScreenToWorldPoint({screen.x, screen.y, nearClipPlane}), forward()};
}

bool Camera::SeesLayer(int layer) const {
    // The range is tested before the shift, because shifting a 32-bit value by a negative count or
    // by 32 and more is undefined.
    return layer >= 0 && layer < 32 && (static_cast<std::uint32_t>(cullingMask) & (1u << static_cast<unsigned>(layer))) != 0;
}

}  // namespace engine
