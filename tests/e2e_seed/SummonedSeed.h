#pragma once
// The player the summoned weapons' run starts as: past the introductions (level 7), owning the
// tank, dragon, shark, teeth, both turrets, torch, hypnosis and nitrogen, with the hypnosis and
// burning objectives showing, standing in the classroom.
#include "game/state/GameModel.h"
#include "game/state/ObjectiveInfo.h"
#include "game/state/PlayerInfo.h"
#include "game/state/WeaponID.h"
#include "game/state/WeaponInfo.h"

namespace brakkel_seed {

inline constexpr int kSummonedObjectives[] = {45, 58};

inline void SeedSummoned(game::GameModel& model) {
    game::PlayerInfo& player = model.playerInfo();
    player.level = 7;
    player.coins = 3000.0f;
    for (const game::WeaponID weapon :
         {game::WeaponID::Tank, game::WeaponID::Dragon, game::WeaponID::Shark, game::WeaponID::TeethToy,
          game::WeaponID::SpinningTurret, game::WeaponID::AutoTurret, game::WeaponID::SpinningTorch,
          game::WeaponID::Hypnosis, game::WeaponID::LiquidNitrogen}) {
        model.catalogues.weaponInfoDict.at(weapon)->weaponLevel = 0;  // owned
    }
    for (const int objective : kSummonedObjectives) {
        if (auto* info = model.objectives.GetObjectiveInfo(static_cast<game::ObjectiveID>(objective))) {
            info->objectiveState = game::ObjectiveState::Showing;
        }
    }
}

}  // namespace brakkel_seed
