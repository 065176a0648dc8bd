#pragma once
// What an interface control learns about a finger (or the mouse) acting on it.

#include <cstdint>

#include "engine/base/Vector2.h"
#include "engine/base/Vector3.h"

namespace engine {

class Camera;

/// Kinds of pointer event; the numbers are the ones game code compares against.
enum class PointerEvent : std::uint8_t {
    NoChange = 0,
    /// The finger went down on the control.
    Press = 1,
    /// The finger was lifted over the control after a press elsewhere or after dragging.
    Release = 2,
    /// Pressed and lifted over the control: a tap.
    Tap = 3,
    /// The finger moved while over the control.
    Move = 4,
    /// The finger moved while holding the control.
    Drag = 5,
    /// The finger was lifted, or cancelled, away from the control it pressed.
    ReleaseOff = 6,
};

struct PointerInfo {
    PointerEvent evt = PointerEvent::NoChange;
    /// 0..5 for fingers, 6 for the mouse.
    int fingerId = 0;
    /// Screen pixels, origin bottom-left.
    Vector2 screenPosition;
    /// Where the ray through the pointer meets the control's plane, world units.
    Vector3 worldPosition;
    /// The pointer is over the control now.
    bool isOver = false;
    /// The camera the control is seen through.
    Camera* camera = nullptr;
};

}  // namespace engine
