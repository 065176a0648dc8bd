#pragma once
// The player the spaceship's run starts as: level 26 (past the stage's level) with the spaceship
// built (entered from the world map), standing in the classroom with nothing in hand, hearts to
// revive the boss with and the shotgun in the weapon menu.
#include "game/state/GameModel.h"
#include "game/state/PlayerInfo.h"
#include "game/state/StageID.h"
#include "game/state/StageInfo.h"
#include "game/state/WeaponID.h"
#include "game/state/WeaponInfo.h"

namespace brakkel_seed {

inline void SeedSpaceship(game::GameModel& model) {
    game::PlayerInfo& player = model.playerInfo();
    player.level = 26;
    player.coins = 5000.0f;
    player.revives = 30;
    player.lastSelectedStage = static_cast<int>(game::StageID::Classroom);
    player.lastSelectedWeapon = 106;  // nothing in hand
    model.catalogues.GetStageInfo(game::StageID::Spaceship)->stageState = 2;  // built
    model.catalogues.weaponInfoDict.at(game::WeaponID::Shotgun)->weaponLevel = 0;  // owned
}

}  // namespace brakkel_seed
