#pragma once
// The player the guns' touch-point run starts as: past the introductions (level 7), owning the
// fifteen guns of the second round, the disc objective on show, standing in the classroom with
// the playground built (entered from the world map), nothing in hand.
#include "game/state/GameModel.h"
#include "game/state/ObjectiveInfo.h"
#include "game/state/PlayerInfo.h"
#include "game/state/StageID.h"
#include "game/state/StageInfo.h"
#include "game/state/WeaponID.h"
#include "game/state/WeaponInfo.h"

namespace brakkel_seed {

inline constexpr int kGunsObjectives[] = {60};

inline constexpr game::WeaponID kSecondRoundGuns[] = {
    game::WeaponID::Shotgun,        game::WeaponID::IceGun,         game::WeaponID::MirroredGun,
    game::WeaponID::NerfGun,        game::WeaponID::PortalGun,      game::WeaponID::RocketLauncher,
    game::WeaponID::WaterGun,       game::WeaponID::SoundGun,       game::WeaponID::Spinfuser,
    game::WeaponID::TeslaGun,       game::WeaponID::TeslaBolt,      game::WeaponID::ToiletBrushLauncher,
    game::WeaponID::Nutcracker,     game::WeaponID::PumpkinSeedGun, game::WeaponID::VampireStakeGun};

inline void SeedGuns(game::GameModel& model) {
    game::PlayerInfo& player = model.playerInfo();
    player.level = 7;
    player.coins = 3000.0f;
    player.lastSelectedStage = static_cast<int>(game::StageID::Classroom);
    player.lastSelectedWeapon = 106;  // nothing in hand
    model.catalogues.GetStageInfo(game::StageID::Playground)->stageState = 2;  // built
    for (const game::WeaponID weapon : kSecondRoundGuns) {
        model.catalogues.weaponInfoDict.at(weapon)->weaponLevel = 0;  // owned
    }
    for (const int id : kGunsObjectives) {
        if (auto* info = model.catalogues.FindObjectiveInfo(id)) info->objectiveState = game::ObjectiveState::Showing;
    }
}

}  // namespace brakkel_seed
