#pragma once
// Whether the player owns a boss; the value is saved.

#include "engine/base/EnumInfo.h"

namespace game {

// clang-format off
#define BRAKKEL_BOSS_PURCHASE_STATE_MEMBERS(X) \
    X(NotBought, 0) X(Owned, 1)
// clang-format on

BRAKKEL_ENUM(BossPurchaseState, int, BRAKKEL_BOSS_PURCHASE_STATE_MEMBERS)

}  // namespace game
