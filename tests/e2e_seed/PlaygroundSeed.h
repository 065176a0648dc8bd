#pragma once
// The player the playground's run starts as: level 6 with coins, the playground built and last
// stood in, nothing in hand (the props take the touches), the chain gun owned, and every
// objective the playground's props complete on show.
#include "game/state/GameModel.h"
#include "game/state/ObjectiveInfo.h"
#include "game/state/PlayerInfo.h"
#include "game/state/StageID.h"
#include "game/state/StageInfo.h"
#include "game/state/WeaponInfo.h"

namespace brakkel_seed {

inline constexpr int kPlaygroundObjectives[] = {1, 2, 3, 8, 11, 20, 30, 52, 67};

inline void SeedPlayground(game::GameModel& model) {
    game::PlayerInfo& player = model.playerInfo();
    player.level = 6;
    player.coins = 500.0f;
    player.lastSelectedStage = static_cast<int>(game::StageID::Playground);
    player.lastSelectedWeapon = 106;  // nothing in hand
    model.catalogues.GetStageInfo(game::StageID::Playground)->stageState = 2;  // unlocked
    model.catalogues.weaponInfoDict.at(game::WeaponID::ChainGun)->weaponLevel = 0;  // owned
    for (const int id : kPlaygroundObjectives) {
        if (auto* info = model.catalogues.FindObjectiveInfo(id)) info->objectiveState = game::ObjectiveState::Showing;
    }
}

}  // namespace brakkel_seed
