#pragma once
// Screens that cover the play scene.

#include "engine/base/EnumInfo.h"

namespace game {

// clang-format off
#define BRAKKEL_PLAY_SCENE_COVER_MEMBERS(X) \
    X(WorldMap, 0) X(ChestGame, 1)
// clang-format on

BRAKKEL_ENUM(PlaySceneCover, int, BRAKKEL_PLAY_SCENE_COVER_MEMBERS)

}  // namespace game
