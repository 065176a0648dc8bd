#pragma once
// The slide-out menu's tabs.

#include "engine/base/EnumInfo.h"

namespace game {

// clang-format off
#define BRAKKEL_HUD_TAB_MEMBERS(X) X(Weapons, 0) X(Stages, 1) X(Bosses, 2)
// clang-format on

BRAKKEL_ENUM(HUDTab, int, BRAKKEL_HUD_TAB_MEMBERS)

}  // namespace game
