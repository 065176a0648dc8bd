#pragma once
// The player the launchers' run starts as: level 10, standing in the classroom with nothing in
// hand and hearts to wake the boss with, owning the fourteen launchers, vehicles and strikes from the sky (the naughty-or-nice
// panel upgraded, so its presents may burn), with the burning objective on show and the
// playground built (the rain of arrows and the mortar are used there).
#include "game/state/GameModel.h"
#include "game/state/ObjectiveInfo.h"
#include "game/state/PlayerInfo.h"
#include "game/state/StageID.h"
#include "game/state/StageInfo.h"
#include "game/state/WeaponID.h"
#include "game/state/WeaponInfo.h"

namespace brakkel_seed {

inline constexpr game::WeaponID kLaunchers[] = {
    game::WeaponID::ThumbtackGun, game::WeaponID::NeedleGun,      game::WeaponID::ThrowingKnives,
    game::WeaponID::Rockets,      game::WeaponID::PaintballGun,   game::WeaponID::StakeLauncher,
    game::WeaponID::SportsBalls,  game::WeaponID::HomingMissiles, game::WeaponID::HammerOfDawn,
    game::WeaponID::NuclearStrike, game::WeaponID::MultiRocket,   game::WeaponID::NaughtyNiceLauncher,
    game::WeaponID::RainOfArrows, game::WeaponID::Mortar};
inline constexpr int kBurningObjective = 58;

inline void SeedLaunchers(game::GameModel& model) {
    game::PlayerInfo& player = model.playerInfo();
    player.level = 10;
    player.coins = 3000.0f;
    player.revives = 40;  // hearts: the run wakes every knock-out at once
    player.lastSelectedStage = static_cast<int>(game::StageID::Classroom);
    player.lastSelectedWeapon = 106;  // nothing in hand
    model.catalogues.GetStageInfo(game::StageID::Playground)->stageState = 2;  // built
    for (const game::WeaponID weapon : kLaunchers) model.catalogues.weaponInfoDict.at(weapon)->weaponLevel = 0;  // owned
    model.catalogues.weaponInfoDict.at(game::WeaponID::NaughtyNiceLauncher)->weaponLevel = 1;  // upgraded
    if (auto* info = model.catalogues.FindObjectiveInfo(kBurningObjective)) {
        info->objectiveState = game::ObjectiveState::Showing;
    }
}

}  // namespace brakkel_seed
