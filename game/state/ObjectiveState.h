#pragma once
// Progress of one objective; the value is saved.

#include "engine/base/EnumInfo.h"

namespace game {

// clang-format off
#define BRAKKEL_OBJECTIVE_STATE_MEMBERS(X) \
    X(Locked, 0) X(Unlocked, 1) X(Showing, 2) X(Completed, 3) X(Collected, 4)
// clang-format on

BRAKKEL_ENUM(ObjectiveState, int, BRAKKEL_OBJECTIVE_STATE_MEMBERS)

}  // namespace game
