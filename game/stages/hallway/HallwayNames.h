#pragma once
// Names and numbers the hallway's props share: the stage id and its saved slots, the objectives,
// the object names the props find each other by, and what the props did in this run (for the run
// report).
#include <string_view>

#include "game/state/StageID.h"

namespace game::hallway {

inline constexpr StageID kStage = StageID::Hallway;
/// Saved slot 0: 1 once the bell hangs on its mount; slot 1: times the nerd was sent away.
inline constexpr int kBellSlot = 0;
inline constexpr int kNerdSlot = 1;

inline constexpr int kBellObjective = 22;
inline constexpr int kNerdObjective = 24;
inline constexpr int kNerdBoomObjective = 34;

inline constexpr std::string_view kTorsoName = "Body";
inline constexpr std::string_view kHeadName = "Head";
inline constexpr std::string_view kBellMountName = "BellMount";
inline constexpr std::string_view kHungBellName = "HungBell";
inline constexpr std::string_view kShakingPartName = "ShakingPart";
/// Where the default locker prefab lies among the resources.
inline constexpr std::string_view kLockerResource = "prefabs/stages/hallway/Locker";

struct Tally {
    int nerdsSentAway = 0, nerdBooms = 0, bellRings = 0, doorThrows = 0, fountainShots = 0;
    int lockersUnlocked = 0, lockersOpened = 0;
};
inline Tally tally;

}  // namespace game::hallway
