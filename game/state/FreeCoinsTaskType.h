#pragma once
// Kinds of free-coin offers; the value indexes the saved task counters.

#include "engine/base/EnumInfo.h"

namespace game {

// clang-format off
#define BRAKKEL_FREE_COINS_TASK_TYPE_MEMBERS(X) \
    X(MakerSite, 0) X(SocialPage, 1) X(OtherGamePage, 2) X(Advertisement, 3) X(NoOffer, 4)
// clang-format on

BRAKKEL_ENUM(FreeCoinsTaskType, int, BRAKKEL_FREE_COINS_TASK_TYPE_MEMBERS)

}  // namespace game
