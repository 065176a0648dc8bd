#pragma once
// Power-ups. 0 is "none".

#include "engine/base/EnumInfo.h"

namespace game {

// clang-format off
#define BRAKKEL_POWER_UP_ID_MEMBERS(X) \
    X(NoPowerUp, 0) X(DoubleCoins, 1) X(DoubleXP, 2) X(LuckyParts, 3)
// clang-format on

BRAKKEL_ENUM(PowerUpID, int, BRAKKEL_POWER_UP_ID_MEMBERS)

}  // namespace game
