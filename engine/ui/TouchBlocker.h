#pragma once
// A hit area that only swallows touches: whatever lies behind it, and the game's own touch
// handling, never sees a finger that went down on it.

#include "engine/ui/TouchTarget.h"

namespace engine {

class TouchBlocker : public TouchTarget {
    BRAKKEL_COMPONENT(TouchBlocker, TouchTarget)
};

}  // namespace engine
