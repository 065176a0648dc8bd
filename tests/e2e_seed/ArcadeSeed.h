#pragma once
// The player the arcade's run starts as: level 12 with coins for every game, standing in the
// classroom with the arcade built (entered from the world map), saved with nothing in hand (the
// game starts that as the machete, which the run names on its command line) and the arcade's
// objectives on show. The arcade has never been entered: its
// counter starts at zero and the run's games bring it past 200.
#include "game/state/GameModel.h"
#include "game/state/ObjectiveInfo.h"
#include "game/state/PlayerInfo.h"
#include "game/state/StageID.h"
#include "game/state/StageInfo.h"

namespace brakkel_seed {

inline constexpr int kArcadeObjectives[] = {35, 36, 37, 38};

inline void SeedArcade(game::GameModel& model) {
    game::PlayerInfo& player = model.playerInfo();
    player.level = 12;
    player.coins = 2000.0f;
    player.lastSelectedStage = static_cast<int>(game::StageID::Classroom);
    player.lastSelectedWeapon = 106;  // nothing in hand
    model.catalogues.GetStageInfo(game::StageID::Arcade)->stageState = 2;  // built
    for (const int id : kArcadeObjectives) {
        if (auto* info = model.catalogues.FindObjectiveInfo(id)) info->objectiveState = game::ObjectiveState::Showing;
    }
}

}  // namespace brakkel_seed
