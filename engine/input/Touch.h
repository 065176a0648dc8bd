#pragma once
// One finger on the screen as the game polls it each frame.

#include "engine/base/Vector2.h"

namespace engine {

enum class TouchPhase : unsigned char { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

struct Touch {
    /// 0..5 for fingers (the lowest id free when the finger went down); 6 for the mouse.
    int fingerId = 0;
    /// Screen pixels, origin at the bottom left, y up.
    Vector2 position;
    /// Movement since the previous frame's report, in screen pixels.
    Vector2 deltaPosition;
    /// Seconds since the previous report of this finger (0 on Began).
    float deltaTime = 0.0f;
    int tapCount = 1;
    TouchPhase phase = TouchPhase::Began;
};

}  // namespace engine
