#pragma once
// Boss voice clips; member names are clip resource names. A member ending in Toon is the cartoon
// variant of the member without it.

#include "engine/base/EnumInfo.h"

namespace game {

// clang-format off
#define BRAKKEL_BOSS_SOUND_MEMBERS(X) \
    X(Silence, 0) X(KnockOutCry, 1) X(Ouch0, 2) X(Ouch1, 3) X(Ouch2, 4) X(Ouch3, 5) X(Cry, 6) \
    X(Scream, 7) X(Grunt, 8) X(LaughShort0, 9) X(LaughShort1, 10) X(LaughLong, 11) \
    X(Surprise, 12) X(Possessed, 13) X(Dumb, 14) X(Whacked, 15) X(Puke, 16) X(Dizzy, 17) \
    X(Fart0, 18) X(Fart1, 19) X(Yawn, 20) X(Sigh, 21) X(Gulp, 22) X(Chew, 23) \
    X(KnockOutCryToon, 24) X(Ouch0Toon, 25) X(Ouch1Toon, 26) X(Ouch2Toon, 27) X(Ouch3Toon, 28) \
    X(CryToon, 29) X(ScreamToon, 30) X(PukeToon, 31)
// clang-format on

BRAKKEL_ENUM(BossSound, int, BRAKKEL_BOSS_SOUND_MEMBERS)

}  // namespace game
