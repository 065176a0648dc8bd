#pragma once
// The player the fish market's runs start as: level 20 with coins, standing in the classroom with
// the market built (entered from the world map), the landmine owned (dropped into the octopus
// can), nothing in hand, the market's objectives 16, 17 and 53 on show and no other objective
// unlocked or waiting in the panel (the level's, the first ones and the finished ones collected), so that
// collecting 16 in the objectives panel brings 18 on show.
#include <algorithm>
#include <iterator>

#include "game/state/GameModel.h"
#include "game/state/ObjectiveInfo.h"
#include "game/state/Objectives.h"
#include "game/state/PlayerInfo.h"
#include "game/state/StageID.h"
#include "game/state/StageInfo.h"
#include "game/state/WeaponID.h"
#include "game/state/WeaponInfo.h"

namespace brakkel_seed {

inline constexpr int kFishMarketObjectives[] = {16, 17, 53};
/// The objectives a player's level unlocks up to level 20: a player that far has collected them
/// (left as they are, they come on show at the start and fill the panel's rows, so collecting 16
/// would bring nothing new).
inline constexpr int kLevelObjectivesBy20[] = {49, 32, 71, 76, 73};

/// Done long ago as well: the objectives every start unlocks again while they are locked (locked
/// here, they come back unlocked and, earlier in the panel's order, one of them would take the row
/// that collecting 16 frees, in 18's place).
inline bool CollectedLongAgo(int id) {
    const auto& first = game::Objectives::initialObjectives;
    return std::find(std::begin(kLevelObjectivesBy20), std::end(kLevelObjectivesBy20), id) != std::end(kLevelObjectivesBy20) ||
           std::find(first.begin(), first.end(), id) != first.end();
}

inline void SeedFishMarket(game::GameModel& model) {
    game::PlayerInfo& player = model.playerInfo();
    player.level = 20;
    player.coins = 2000.0f;
    player.lastSelectedStage = static_cast<int>(game::StageID::Classroom);
    player.lastSelectedWeapon = 106;  // nothing in hand
    model.catalogues.GetStageInfo(game::StageID::FishMarket)->stageState = 2;  // built
    if (auto it = model.catalogues.weaponInfoDict.find(game::WeaponID::Landmine); it != model.catalogues.weaponInfoDict.end() && it->second) {
        it->second->weaponLevel = 0;  // owned
    }
    for (auto& [id, info] : model.catalogues.objectiveInfoDict) {
        if (!info) continue;
        const bool market = std::find(std::begin(kFishMarketObjectives), std::end(kFishMarketObjectives), static_cast<int>(id)) !=
                            std::end(kFishMarketObjectives);
        if (market) {
            info->objectiveState = game::ObjectiveState::Showing;
        } else if (CollectedLongAgo(static_cast<int>(id)) || info->objectiveState == game::ObjectiveState::Completed) {
            // Done and collected long ago: no row of the panel left for them.
            info->objectiveState = game::ObjectiveState::Collected;
        } else if (info->objectiveState == game::ObjectiveState::Unlocked || info->objectiveState == game::ObjectiveState::Showing) {
            info->objectiveState = game::ObjectiveState::Locked;
        }
    }
}

}  // namespace brakkel_seed
