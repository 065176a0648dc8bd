#pragma once
// The player the diner's and the candy shop's runs start as: level 20 with coins, standing in the
// classroom with both stages built (entered from the world map), the grenade (its blasts crack the
// display case) and the bear trap owned and nothing in hand, and the diner's objectives on show: 13
// (a fry), 14 (overfed until he bursts), 15 (a slip on an ice cube), 19 (a mouse let loose), 21 (a
// mouse caught in a bear trap), 23 (the case broken). In play 21 is unlocked by the caught mouse
// and shown later from the objectives panel; here it shows from the start, so one run plays it.
#include "game/state/GameModel.h"
#include "game/state/ObjectiveInfo.h"
#include "game/state/PlayerInfo.h"
#include "game/state/StageID.h"
#include "game/state/StageInfo.h"
#include "game/state/WeaponID.h"
#include "game/state/WeaponInfo.h"

namespace brakkel_seed {

inline constexpr int kFastFoodObjectives[] = {13, 14, 15, 19, 21, 23};

inline void SeedFastFood(game::GameModel& model) {
    game::PlayerInfo& player = model.playerInfo();
    player.level = 20;
    player.coins = 3000.0f;
    player.lastSelectedStage = static_cast<int>(game::StageID::Classroom);
    player.lastSelectedWeapon = 106;  // nothing in hand
    model.catalogues.GetStageInfo(game::StageID::FastFood)->stageState = 2;  // built
    model.catalogues.GetStageInfo(game::StageID::CandyShop)->stageState = 2;
    for (const game::WeaponID weapon : {game::WeaponID::Grenade, game::WeaponID::BearTrap, game::WeaponID::Machete}) {
        if (auto it = model.catalogues.weaponInfoDict.find(weapon); it != model.catalogues.weaponInfoDict.end() && it->second) {
            it->second->weaponLevel = 0;  // owned
        }
    }
    for (const int id : kFastFoodObjectives) {
        if (auto* info = model.catalogues.FindObjectiveInfo(id)) info->objectiveState = game::ObjectiveState::Showing;
    }
}

}  // namespace brakkel_seed
