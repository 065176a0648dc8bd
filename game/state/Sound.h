#pragma once
// Interface and game sounds; member names are clip resource names. Fewer than 100 members (the
// sound cache has 100 slots).

#include "engine/base/EnumInfo.h"

namespace game {

// clang-format off
#define BRAKKEL_SOUND_MEMBERS(X) \
    X(Silence, 0) X(CoinInsert, 1) X(HitSoft, 2) X(HitHard, 3) X(ButtonClick, 4) \
    X(DramaticKill, 5) X(Revive, 6) X(CoinDrop, 7) X(RewardCollect, 8) X(DiamondDrop, 9) \
    X(Refuse, 10) X(Fanfare, 11) X(Pop, 12) X(NewObjective, 13) X(BoneBreak0, 14) \
    X(BoneBreak1, 15)
// clang-format on

BRAKKEL_ENUM(Sound, int, BRAKKEL_SOUND_MEMBERS)

}  // namespace game
