#pragma once
// The player the hallway's and the garage's runs start as: level 20 with coins, standing in the
// classroom with both stages built (entered from the world map), the grenade owned (thrown into
// the nerd's locker and at the car) and the chain gun (fired through the car), nothing in hand,
// and the hallway's objectives on show.
#include "game/state/GameModel.h"
#include "game/state/ObjectiveInfo.h"
#include "game/state/PlayerInfo.h"
#include "game/state/StageID.h"
#include "game/state/StageInfo.h"
#include "game/state/WeaponID.h"
#include "game/state/WeaponInfo.h"

namespace brakkel_seed {

inline constexpr int kHallwayObjectives[] = {22, 24, 34};

inline void SeedHallway(game::GameModel& model) {
    game::PlayerInfo& player = model.playerInfo();
    player.level = 20;
    player.coins = 2000.0f;
    player.lastSelectedStage = static_cast<int>(game::StageID::Classroom);
    player.lastSelectedWeapon = 106;  // nothing in hand
    model.catalogues.GetStageInfo(game::StageID::Hallway)->stageState = 2;  // built
    model.catalogues.GetStageInfo(game::StageID::Garage)->stageState = 2;
    for (const game::WeaponID weapon :
         {game::WeaponID::Grenade, game::WeaponID::Machete, game::WeaponID::WaterGun, game::WeaponID::ChainGun}) {
        if (auto it = model.catalogues.weaponInfoDict.find(weapon); it != model.catalogues.weaponInfoDict.end() && it->second) {
            it->second->weaponLevel = 0;  // owned
        }
    }
    for (const int id : kHallwayObjectives) {
        if (auto* info = model.catalogues.FindObjectiveInfo(id)) info->objectiveState = game::ObjectiveState::Showing;
    }
}

}  // namespace brakkel_seed
