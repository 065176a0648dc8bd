#pragma once
// Boss faces; member names are part of the face sprite names.

#include "engine/base/EnumInfo.h"

namespace game {

// clang-format off
#define BRAKKEL_BOSS_EXPRESSION_MEMBERS(X) \
    X(Normal, 0) X(Idle, 1) X(Pain, 2) X(Annoyed, 3) X(Surprised, 4) X(Cheeky, 5) X(Dizzy, 6) \
    X(KnockedOut, 7) X(Sick, 8) X(Angry, 9) X(Laughing, 10) X(Dazzled, 11) X(Hmm, 12) \
    X(Possessed, 13) X(Dumb, 14) X(Whacked, 15)
// clang-format on

BRAKKEL_ENUM(BossExpression, int, BRAKKEL_BOSS_EXPRESSION_MEMBERS)

}  // namespace game
