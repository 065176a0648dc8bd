#pragma once
// How the narrator queues a line: tutorial and hint lines go ahead of others; a hint also closes
// when the menu opens.

#include "engine/base/EnumInfo.h"

namespace game {

// clang-format off
#define BRAKKEL_NARRATOR_MESSAGE_TYPE_MEMBERS(X) \
    X(Tutorial, 0) X(Hint, 1) X(Info, 2)
// clang-format on

BRAKKEL_ENUM(NarratorMessageType, int, BRAKKEL_NARRATOR_MESSAGE_TYPE_MEMBERS)

}  // namespace game
