#pragma once
// Progress of one weapon; the value is saved.

#include "engine/base/EnumInfo.h"

namespace game {

// clang-format off
#define BRAKKEL_WEAPON_LEVEL_MEMBERS(X) \
    X(Locked, -3) X(Assembling, -2) X(ReadyToCollect, -1) X(Owned, 0) X(Upgraded, 1)
// clang-format on

BRAKKEL_ENUM(WeaponLevel, int, BRAKKEL_WEAPON_LEVEL_MEMBERS)

}  // namespace game
