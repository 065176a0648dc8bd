#pragma once
// Names and numbers the classroom's props share: the classroom's stage id and saved slots, the
// boss parts props recognise by name, and the objectives they complete.
#include <string_view>

#include "game/state/StageID.h"

namespace game::classroom {

inline constexpr StageID kStage = StageID::Classroom;
/// Saved slot 0: the right door (0 locked, 1 unlocked and closed, 2 open); slot 1: brush taken.
inline constexpr int kDoorSlot = 0;
inline constexpr int kBrushSlot = 1;
inline constexpr int kDoorLocked = 0, kDoorClosed = 1, kDoorOpen = 2;

inline constexpr std::string_view kTorsoName = "Body";
inline constexpr std::string_view kHeadName = "Head";

inline constexpr int kDoorObjective = 4;
inline constexpr int kAlarmObjective = 5;
inline constexpr int kChalkObjective = 7;
inline constexpr int kVicePrincipalObjective = 9;
inline constexpr int kCanObjective = 12;
inline constexpr int kTwentyFrogsObjective = 50;
inline constexpr int kFrogKnockOutObjective = 51;

}  // namespace game::classroom
