#pragma once
// Names and numbers the arcade's props share: the stage id, its saved slots (the score and one
// played flag per machine), the objectives, the points of each scoring event and the boss parts
// the props recognise by name.
#include <string_view>

#include "game/state/StageID.h"

namespace game::arcade {

inline constexpr StageID kStage = StageID::Arcade;
inline constexpr int kScoreSlot = 0;
inline constexpr int kFireballSlot = 1, kLaserSlot = 2, kMoleSlot = 3, kPinballSlot = 4;

inline constexpr int kAllMachinesObjective = 35;
inline constexpr int kScoreObjective = 36;
inline constexpr int kBasketStreakObjective = 37;
inline constexpr int kDunkObjective = 38;

inline constexpr int kFireballPoints = 3, kSuperFireballPoints = 10, kLaserPoints = 1, kMolePoints = 1;
inline constexpr int kFlipPoints = 2, kDunkPoints = 10;

inline constexpr std::string_view kHeadName = "Head";

}  // namespace game::arcade
