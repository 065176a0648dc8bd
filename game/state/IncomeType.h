#pragma once
// Where a currency gain came from; the value indexes the saved income statistics.

#include "engine/base/EnumInfo.h"

namespace game {

// clang-format off
#define BRAKKEL_INCOME_TYPE_MEMBERS(X) \
    X(Gameplay, 0) X(FreeReward, 1) X(HeartPurchase, 2) X(Objective, 3) X(LevelUp, 4) \
    X(ChestFreePlay, 5) X(ChestPaidPlay, 6) X(Crown, 7) X(WeaponHit, 8)
// clang-format on

BRAKKEL_ENUM(IncomeType, int, BRAKKEL_INCOME_TYPE_MEMBERS)

}  // namespace game
