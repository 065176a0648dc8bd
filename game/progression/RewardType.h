#pragma once
// What a prize of the chest game (or a drop) pays.

#include "engine/base/EnumInfo.h"

namespace game {

// clang-format off
#define BRAKKEL_REWARD_TYPE_MEMBERS(X) X(Empty, 0) X(Coins, 1) X(Diamonds, 2) X(WeaponPart, 3) X(Hearts, 4)
// clang-format on

BRAKKEL_ENUM(RewardType, int, BRAKKEL_REWARD_TYPE_MEMBERS)

}  // namespace game
