#pragma once
// One stage of the catalogue: its table row merged with the player's progress.

#include <string>
#include <vector>

#include "engine/base/DateTime.h"
#include "engine/base/TimeSpan.h"
#include "game/state/StageID.h"

namespace game {

class StageInfo {
public:
    std::vector<int> reqWeapons;           // WeaponID values; -1 for a cell that names none
    std::vector<int> findableWeaponParts;  // WeaponPartID values
    std::vector<std::string> title;        // one per language
    StageID stageID{};
    int stageState = -1;  // StageState: -1 unavailable, 0 buildable, 1 building, 2 unlocked
    float costCoins = 0.0f;
    float costDiamonds = 0.0f;
    float costSpeedUp = 0.0f;
    int reqLevel = 0;
    int reqStage = -1;
    engine::DateTime constructionStartTime{0};
    engine::TimeSpan constructionDuration{};

    /// State 2, counted and saved.
    void UnlockStage();
    /// From state 1 once the construction time has passed at NOW; false (warning) otherwise.
    bool UnlockAfterConstruction(engine::DateTime now);
};

}  // namespace game
