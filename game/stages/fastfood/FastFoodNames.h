#pragma once
// The diner's shared names and numbers, and what its props did in this run (for the run report).
#include <string_view>

#include "game/state/StageID.h"
#include "game/weapons/thrown/BearTrapWeaponScript.h"

namespace game::fastfood {

inline constexpr StageID kStage = StageID::FastFood;
inline constexpr int kFryObjective = 13;
inline constexpr int kCaseObjective = 23;
inline constexpr int kMouseObjective = 19;
/// Unlocked by a caught mouse; the bear trap completes it by catching one.
inline constexpr int kTrapObjective = BearTrapWeaponScript::kObjectiveMouse;
/// The running mouse's object name: the bear trap catches what goes by it.
inline constexpr std::string_view kMouseName = BearTrapWeaponScript::kCatchName;
/// The crack sprites' prefix of the one case whose breaking completes objective 23.
inline constexpr std::string_view kCaseName = "DinerCase";

struct Tally {
    int fries = 0, caseBlasts = 0, caseCracks = 0, casesBroken = 0, mealsServed = 0, mealsEaten = 0, iceCubes = 0,
        tilesOpened = 0, peeks = 0, miceCaught = 0, mouseLeaps = 0, mouseBites = 0;
};
inline Tally tally;

}  // namespace game::fastfood
