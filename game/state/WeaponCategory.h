#pragma once
// Weapon menu categories, in menu order.

#include "engine/base/EnumInfo.h"

namespace game {

// clang-format off
#define BRAKKEL_WEAPON_CATEGORY_MEMBERS(X) \
    X(Melee, 0) X(Guns, 1) X(Launchers, 2) X(Throwables, 3) X(Creatures, 4) X(Magic, 5)
// clang-format on

BRAKKEL_ENUM(WeaponCategory, int, BRAKKEL_WEAPON_CATEGORY_MEMBERS)

}  // namespace game
