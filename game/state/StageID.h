#pragma once
// Stages. Ids 0 to 11 keep 30 saved values each; 5 and 9 are reserved ids without a stage.

#include "engine/base/EnumInfo.h"

namespace game {

// clang-format off
#define BRAKKEL_STAGE_ID_MEMBERS(X) \
    X(Playground, 0) X(Classroom, 1) X(Hallway, 2) X(Garage, 3) X(Arcade, 4) \
    X(ReservedStage5, 5) X(FishMarket, 6) X(FastFood, 7) X(Spaceship, 8) X(ReservedStage9, 9) \
    X(HauntedHouse, 10) X(CandyShop, 11)
// clang-format on

BRAKKEL_ENUM(StageID, int, BRAKKEL_STAGE_ID_MEMBERS)

}  // namespace game
