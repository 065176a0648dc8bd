#pragma once
// Orbits the camera it sits on around a target with the mouse: horizontal movement turns
// (yaw), vertical movement tilts (pitch, kept within the limits), the wheel zooms. It stands
// still while the left mouse button is held.

#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

namespace engine {
class Transform;
}

namespace game {

class cameraRotateAroundTarget : public engine::Behaviour {
    BRAKKEL_COMPONENT(cameraRotateAroundTarget, engine::Behaviour)
public:
    static void Reflect(engine::TypeBuilder<cameraRotateAroundTarget>& type);

    /// Name of the scene object that becomes the target at Start, when one exists.
    static constexpr std::string_view kTargetName = "CameraTarget";
    /// Input axes read for turning, tilting and zooming.
    static constexpr std::string_view kYawAxis = "Mouse X";
    static constexpr std::string_view kPitchAxis = "Mouse Y";
    static constexpr std::string_view kZoomAxis = "Mouse ScrollWheel";

    /// The point orbited; nothing moves while it is empty or gone.
    engine::Ref<engine::Transform> target;
    /// Distance from the target, units.
    float distance = 10.0f;
    /// Degrees per second per unit of axis.
    float xSpeed = 250.0f;
    float ySpeed = 120.0f;
    /// Pitch limits, degrees.
    int yMinLimit = -20;
    int yMaxLimit = 80;
    /// Share of the distance zoomed per second per unit of wheel axis.
    int zoomRate = 25;
    /// Raises the orbited point above the target, units.
    float heightOffset = 0.0f;
    /// Current angles, degrees.
    float yaw = 0.0f;
    float pitch = 0.0f;

    void Start() override;
    void Update() override;

    /// ANGLE brought once into (-360, 360] when just outside it, then clamped to [MIN, MAX].
    static float ClampAngle(float angle, float min, float max);
};

}  // namespace game
