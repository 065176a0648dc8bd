#pragma once
// Life state of the boss.

#include "engine/base/EnumInfo.h"

namespace game {

// clang-format off
#define BRAKKEL_BOSS_STATE_MEMBERS(X) \
    X(KnockedOut, 0) X(Recovering, 1) X(Alive, 2) X(Flattened, 13)
// clang-format on

BRAKKEL_ENUM(BossState, int, BRAKKEL_BOSS_STATE_MEMBERS)

}  // namespace game
