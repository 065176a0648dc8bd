#pragma once
// The six rag-doll parts; the value indexes the boss's part arrays and member names are sprite and
// prefab names.

#include "engine/base/EnumInfo.h"

namespace game {

// clang-format off
#define BRAKKEL_BODY_PART_TYPE_MEMBERS(X) \
    X(Head, 0) X(Body, 1) X(LeftHand, 2) X(RightHand, 3) X(LeftFoot, 4) X(RightFoot, 5)
// clang-format on

BRAKKEL_ENUM(BodyPartType, int, BRAKKEL_BODY_PART_TYPE_MEMBERS)

}  // namespace game
