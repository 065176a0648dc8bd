#pragma once
// Build state of a stage; the value is saved.

#include "engine/base/EnumInfo.h"

namespace game {

// clang-format off
#define BRAKKEL_STAGE_STATE_MEMBERS(X) \
    X(Unavailable, -1) X(Available, 0) X(UnderConstruction, 1) X(Unlocked, 2)
// clang-format on

BRAKKEL_ENUM(StageState, int, BRAKKEL_STAGE_STATE_MEMBERS)

}  // namespace game
