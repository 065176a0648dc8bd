#pragma once
// Groups of boss lines in the boss-line table. The last twelve members carry the StageID names: a
// stage's own remarks are found by its stage's name.

#include "engine/base/EnumInfo.h"

namespace game {

// clang-format off
#define BRAKKEL_BOSS_TEXT_ID_MEMBERS(X) \
    X(NewBossArrives, 0) X(ComeBack, 1) X(NeedCash, 2) X(WeaponBought, 3) X(KnockOut, 4) \
    X(Grumble, 5) X(WokeUp, 6) X(Taunt, 7) X(Revived, 9) X(AfterFart, 10) X(StartUp, 12) \
    X(HeartBought, 13) X(BossSelection, 14) X(Playground, 15) X(Classroom, 16) X(Hallway, 17) \
    X(Garage, 18) X(Arcade, 19) X(ReservedStage5, 20) X(FishMarket, 21) X(FastFood, 22) \
    X(Spaceship, 23) X(ReservedStage9, 24) X(HauntedHouse, 25) X(CandyShop, 26)
// clang-format on

BRAKKEL_ENUM(BossTextID, int, BRAKKEL_BOSS_TEXT_ID_MEMBERS)

}  // namespace game
