#pragma once
// The fish market's shared numbers (its stage, the objectives its props complete) and what its
// props did in this run, for the run report.
#include <array>
#include <string_view>

#include "game/state/StageID.h"

namespace game::fishmarket {

inline constexpr StageID kStage = StageID::FishMarket;
inline constexpr int kTapObjective = 16;
inline constexpr int kWigObjective = 17;
inline constexpr int kBackToBackObjective = 18;
inline constexpr int kFlamingObjective = 53;
inline constexpr int kCreatureKinds = 7;
/// The hair picture below the boss's head, when his rig has one.
inline constexpr std::string_view kHairName = "Hair";

struct Tally {
    int bossThrows = 0, itemsTapped = 0, screenHits = 0, octopusLanded = 0, flamingLaunches = 0, wigsBurnt = 0,
        urchinsStuck = 0, crateFish = 0, cupHits = 0;
    float coinsLost = 0.0f;
    std::array<int, kCreatureKinds> creatureHits{};
};
inline Tally tally;

}  // namespace game::fishmarket
