#pragma once
// Phase of a routed touch.

#include "engine/base/EnumInfo.h"

namespace game {

// clang-format off
#define BRAKKEL_TOUCH_TYPE_MEMBERS(X) \
    X(Began, 0) X(Moved, 1) X(Ended, 2)
// clang-format on

BRAKKEL_ENUM(TouchType, int, BRAKKEL_TOUCH_TYPE_MEMBERS)

}  // namespace game
