#pragma once
// The player the haunted house's runs start as: level 22 with coins, standing in the classroom with
// the house built (entered from the world map), the foam finger, the chain gun, the bottles and
// Quibbs owned, nothing in hand, the objectives the house's residents complete (40, 54, 56, 57,
// 65) on show and no other objective unlocked.
#include <algorithm>
#include <iterator>

#include "game/state/GameModel.h"
#include "game/state/ObjectiveInfo.h"
#include "game/state/PlayerInfo.h"
#include "game/state/StageID.h"
#include "game/state/StageInfo.h"
#include "game/state/WeaponID.h"
#include "game/state/WeaponInfo.h"

namespace brakkel_seed {

inline constexpr int kHauntedHouseObjectives[] = {40, 54, 56, 57, 65};

inline void SeedHauntedHouse(game::GameModel& model) {
    game::PlayerInfo& player = model.playerInfo();
    player.level = 22;
    player.coins = 3000.0f;
    player.lastSelectedStage = static_cast<int>(game::StageID::Classroom);
    player.lastSelectedWeapon = 106;  // nothing in hand
    model.catalogues.GetStageInfo(game::StageID::HauntedHouse)->stageState = 2;  // built
    for (const game::WeaponID weapon : {game::WeaponID::FoamFinger, game::WeaponID::ChainGun, game::WeaponID::LiquorBottles,
                                        game::WeaponID::PopBottles, game::WeaponID::Quibbs}) {
        if (auto it = model.catalogues.weaponInfoDict.find(weapon); it != model.catalogues.weaponInfoDict.end() && it->second) {
            it->second->weaponLevel = 0;  // owned
        }
    }
    for (auto& [id, info] : model.catalogues.objectiveInfoDict) {
        if (!info) continue;
        const bool house = std::find(std::begin(kHauntedHouseObjectives), std::end(kHauntedHouseObjectives), static_cast<int>(id)) !=
                           std::end(kHauntedHouseObjectives);
        if (house) {
            info->objectiveState = game::ObjectiveState::Showing;
        } else if (info->objectiveState == game::ObjectiveState::Unlocked || info->objectiveState == game::ObjectiveState::Showing) {
            info->objectiveState = game::ObjectiveState::Locked;
        }
    }
}

}  // namespace brakkel_seed
