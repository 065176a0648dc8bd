#pragma once
// The player the rest run of the thrown family starts as: level 7 with coins, owning the traps,
// bombs and food of the rest of the family, the hydrant, the tree and the statue, past the
// tutorials a player of that level has seen (the workshop's dropped part, the chest game, the
// revive), so no held tutorial line stays on screen over what the objects do.
#include "game/state/GameModel.h"
#include "game/state/NarratorMessageID.h"
#include "game/state/NarratorMessageInfo.h"
#include "game/state/PlayerInfo.h"
#include "game/state/WeaponID.h"
#include "game/state/WeaponInfo.h"

namespace brakkel_seed {

inline void SeedThrownRest(game::GameModel& model) {
    game::PlayerInfo& player = model.playerInfo();
    player.level = 7;
    player.coins = 3000.0f;
    for (const game::WeaponID weapon :
         {game::WeaponID::Landmine, game::WeaponID::BearTrap, game::WeaponID::Caltrops, game::WeaponID::StickyBomb,
          game::WeaponID::SnowmanBomb, game::WeaponID::Football, game::WeaponID::Egg, game::WeaponID::Chocolate,
          game::WeaponID::C4, game::WeaponID::Balloons,
          game::WeaponID::FireHydrant, game::WeaponID::ChristmasTree,
          game::WeaponID::GiantBuddha, game::WeaponID::ChocolateBox, game::WeaponID::PotatoChips}) {
        model.catalogues.weaponInfoDict.at(weapon)->weaponLevel = 0;  // owned
    }
    for (const game::NarratorMessageID line :
         {game::NarratorMessageID::WorkshopPartDropped, game::NarratorMessageID::ChestGameTapShip,
          game::NarratorMessageID::ChestGameOpenMap, game::NarratorMessageID::ReviveTutorial}) {
        if (auto* info = model.catalogues.narratorMessageInfoDict.Find(line)) (*info)->SetTimesHasShownBySaveFile(1000);
    }
}

}  // namespace brakkel_seed
