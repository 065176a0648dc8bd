#pragma once
// Bosses. Member names are boss prefab and icon resource names; values index the per-boss save
// arrays.

#include "engine/base/EnumInfo.h"

namespace game {

// clang-format off
#define BRAKKEL_BOSS_ID_MEMBERS(X) \
    X(Principal, 0) X(Teacher, 1) X(Coach, 2) X(Zombie, 3) X(Wizard, 4) X(Granny, 5) X(Robot, 6) \
    X(Clown, 7) X(PhotoBoss, 8) X(BossEditor, 9)
// clang-format on

BRAKKEL_ENUM(BossID, int, BRAKKEL_BOSS_ID_MEMBERS)

}  // namespace game
