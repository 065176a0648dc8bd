#pragma once
// How a weapon is obtained: bought with coins or assembled in the workshop.

#include "engine/base/EnumInfo.h"

namespace game {

// clang-format off
#define BRAKKEL_WEAPON_UNIQUENESS_MEMBERS(X) \
    X(Coin, 0) X(Workshop, 1)
// clang-format on

BRAKKEL_ENUM(WeaponUniqueness, int, BRAKKEL_WEAPON_UNIQUENESS_MEMBERS)

}  // namespace game
