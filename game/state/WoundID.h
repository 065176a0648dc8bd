#pragma once
// Wound kinds; member names are part of the wound sprite names. 8 to 11 draw no wound sprite of
// their own kind.

#include "engine/base/EnumInfo.h"

namespace game {

// clang-format off
#define BRAKKEL_WOUND_ID_MEMBERS(X) \
    X(NoWound, 0) X(Cut, 1) X(Gash, 2) X(Bruise, 3) X(Scorch, 4) X(Stab, 5) X(Smash, 6) \
    X(Soot, 7) X(Tickle, 8) X(Bump, 9) X(Freeze, 10) X(IceBlock, 11)
// clang-format on

BRAKKEL_ENUM(WoundID, int, BRAKKEL_WOUND_ID_MEMBERS)

}  // namespace game
