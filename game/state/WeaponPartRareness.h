#pragma once
// Where a part can be found.

#include "engine/base/EnumInfo.h"

namespace game {

// clang-format off
#define BRAKKEL_WEAPON_PART_RARENESS_MEMBERS(X) \
    X(Common, 0) X(Rare, 1) X(PirateOnly, 2)
// clang-format on

BRAKKEL_ENUM(WeaponPartRareness, int, BRAKKEL_WEAPON_PART_RARENESS_MEMBERS)

}  // namespace game
