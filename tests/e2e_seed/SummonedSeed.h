#pragma once
// The player the summoned weapons' runs start as: past the introductions (level 7), owning every
// summoned weapon built (the set pieces and the last spells too), the flowers (their petals swarm)
// and the dumbbell (the cub eats it), with the playground built (entered from the map), the
// hypnosis, burning and ice-ball objectives showing, standing in the classroom.
#include "game/state/GameModel.h"
#include "game/state/ObjectiveInfo.h"
#include "game/state/PlayerInfo.h"
#include "game/state/StageID.h"
#include "game/state/StageInfo.h"
#include "game/state/WeaponID.h"
#include "game/state/WeaponInfo.h"

namespace brakkel_seed {

inline constexpr int kSummonedObjectives[] = {45, 58};
/// Shown too: the ice ball cast on a cluster of fireballs completes it.
inline constexpr int kIceBallObjective = 64;

inline void SeedSummoned(game::GameModel& model) {
    game::PlayerInfo& player = model.playerInfo();
    player.level = 7;
    player.coins = 3000.0f;
    for (const game::WeaponID weapon :
         {game::WeaponID::Tank, game::WeaponID::Dragon, game::WeaponID::Shark, game::WeaponID::TeethToy,
          game::WeaponID::SpinningTurret, game::WeaponID::AutoTurret, game::WeaponID::SpinningTorch,
          game::WeaponID::Hypnosis, game::WeaponID::LiquidNitrogen, game::WeaponID::BeeSwarm, game::WeaponID::Flowers,
          game::WeaponID::Quibbs, game::WeaponID::Bats, game::WeaponID::Crow, game::WeaponID::Pendulum, game::WeaponID::Cub,
          game::WeaponID::Fireball, game::WeaponID::IceBall, game::WeaponID::Blizzard,
          game::WeaponID::HalloweenSkull, game::WeaponID::TinySpiders, game::WeaponID::Cupid, game::WeaponID::Stampede,
          game::WeaponID::DeliveryDrone, game::WeaponID::TubeMan,
          game::WeaponID::Piano, game::WeaponID::PartySpeakers, game::WeaponID::WitchCauldron, game::WeaponID::ScaryLantern,
          game::WeaponID::SantaSleigh, game::WeaponID::UFO, game::WeaponID::UFOBlackHole, game::WeaponID::DarkMagic,
          game::WeaponID::EarthSpell, game::WeaponID::RopeLine,
          // A thrown weapon the cub eats: the runs feed it.
          game::WeaponID::Dumbbell}) {
        model.catalogues.weaponInfoDict.at(weapon)->weaponLevel = 0;  // owned
    }
    model.catalogues.GetStageInfo(game::StageID::Playground)->stageState = 2;  // built
    for (const int objective : {kSummonedObjectives[0], kSummonedObjectives[1], kIceBallObjective}) {
        if (auto* info = model.objectives.GetObjectiveInfo(static_cast<game::ObjectiveID>(objective))) {
            info->objectiveState = game::ObjectiveState::Showing;
        }
    }
}

}  // namespace brakkel_seed
