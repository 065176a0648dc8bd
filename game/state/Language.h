#pragma once
// The fifteen text languages; the value is the language column of every text table.

#include "engine/base/EnumInfo.h"

namespace game {

// clang-format off
#define BRAKKEL_LANGUAGE_MEMBERS(X) \
    X(English, 0) X(ChineseSimplified, 1) X(ChineseTraditional, 2) X(Japanese, 3) X(Korean, 4) \
    X(German, 5) X(French, 6) X(Swedish, 7) X(Spanish, 8) X(Russian, 9) X(Italian, 10) \
    X(Danish, 11) X(Dutch, 12) X(Turkish, 13) X(Norwegian, 14)
// clang-format on

BRAKKEL_ENUM(Language, int, BRAKKEL_LANGUAGE_MEMBERS)

}  // namespace game
