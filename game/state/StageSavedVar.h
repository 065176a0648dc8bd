#pragma once
// Index of one of a stage's 30 saved integers; each stage gives the slots its own meaning.

#include "engine/base/EnumInfo.h"

namespace game {

// clang-format off
#define BRAKKEL_STAGE_SAVED_VAR_MEMBERS(X) \
    X(Value0, 0) X(Value1, 1) X(Value2, 2) X(Value3, 3) X(Value4, 4) X(Value5, 5) X(Value6, 6) \
    X(Value7, 7) X(Value8, 8) X(Value9, 9) X(Value10, 10) X(Value11, 11) X(Value12, 12) \
    X(Value13, 13) X(Value14, 14) X(Value15, 15) X(Value16, 16) X(Value17, 17) X(Value18, 18) \
    X(Value19, 19) X(Value20, 20) X(Value21, 21) X(Value22, 22) X(Value23, 23) X(Value24, 24) \
    X(Value25, 25) X(Value26, 26) X(Value27, 27) X(Value28, 28) X(Visited, 29)
// clang-format on

BRAKKEL_ENUM(StageSavedVar, int, BRAKKEL_STAGE_SAVED_VAR_MEMBERS)

}  // namespace game
