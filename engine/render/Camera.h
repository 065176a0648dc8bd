#pragma once
// An orthographic camera looking along its forward (+z) axis. It sees the box of half height
// orthographicSize and half width orthographicSize * aspect in front of it, between the near and
// far clip planes, and draws the renderers whose layer is in its culling mask. On an object it
// takes its placement from the transform and joins the main render world while active; one made
// on its own (tools, tests) is placed through its position and rotation fields.

#include <cstdint>

#include "engine/base/Color.h"
#include "engine/base/Quaternion.h"
#include "engine/base/Ray.h"
#include "engine/base/Rect.h"
#include "engine/base/Vector3.h"
#include "engine/core/Component.h"
#include "engine/core/TypeBuilder.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

class Camera : public Component {
    BRAKKEL_COMPONENT(Camera, Component)

public:
    /// Fields a prefab may set.
    static void Reflect(TypeBuilder<Camera>& type);

    Camera() = default;
    ~Camera() override;

    /// The enabled camera tagged "MainCamera" (the first one registered), or null.
    static Camera* main();

    /// Placement of a camera standing alone; on an object the transform is used instead.
    Vector3 position{0.0f, 0.0f, -10.0f};
    Quaternion rotation = Quaternion::identity;
    /// Where the camera is and how it is turned (from the transform when on an object).
    Vector3 eyePosition() const;
    Quaternion eyeRotation() const;

    /// Half the visible height, world units.
    float orthographicSize = 5.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    /// Cameras draw in increasing depth order; later ones draw over earlier ones.
    float depth = 0.0f;
    /// Bit n set: renderers on layer n are drawn (all layers, -1, by default).
    int cullingMask = -1;
    bool enabled = true;
    /// Viewport in normalised screen coordinates (0..1, origin bottom-left).
    Rect rect{0.0f, 0.0f, 1.0f, 1.0f};
    /// Clears its viewport with backgroundColor before drawing when true.
    bool clearColor = false;
    Color backgroundColor{0.0f, 0.0f, 0.0f, 1.0f};

    /// Width over height; follows the viewport in pixels until set, and again after ResetAspect.
    float aspect() const;
    void SetAspect(float aspect);
    void ResetAspect() { aspectSet_ = false; }

    /// The viewport in screen pixels.
    Rect pixelRect() const;
    int pixelWidth() const;
    int pixelHeight() const;

    Vector3 forward() const { return eyeRotation() * Vector3::forward; }
    Vector3 up() const { return eyeRotation() * Vector3::up; }
    Vector3 right() const { return eyeRotation() * Vector3::right; }

    /// Screen pixels (z: distance in front of the camera, world units) to a world point.
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    /// World point to screen pixels; z is the distance in front of the camera.
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    /// Viewport coordinates (0..1 across the camera's rectangle) to a world point.
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    Vector3 WorldToViewportPoint(const Vector3& world) const;
    /// The ray from the near clip plane at that screen point along the camera's forward axis.
    Ray ScreenPointToRay(const Vector3& screen) const;

    /// True when the layer (0..31) is in the culling mask.
    bool SeesLayer(int layer) const;

    void Awake() override { attached_ = true; }
    void OnEnable() override;
    void OnDisable() override;

private:
    float aspect_ = 1.0f;
    bool aspectSet_ = false;
    bool attached_ = false;
};

}  // namespace engine
