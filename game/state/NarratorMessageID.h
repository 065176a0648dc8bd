#pragma once
// Narrator lines of the narrator table. Saved by id, so the values are stable and need not be
// contiguous.

#include "engine/base/EnumInfo.h"

namespace game {

// clang-format off
#define BRAKKEL_NARRATOR_MESSAGE_ID_MEMBERS(X) \
    X(IntroDragBoss, 0) X(IntroOpenMenu, 1) X(TapToFire, 2) X(IntroMoreWeapons, 3) \
    X(KnockOutBonus, 4) X(CollectCoins, 5) X(ReviveTutorial, 6) X(CollectPickups, 7) \
    X(ThrowBreakables, 8) X(WorkshopWeaponTip, 9) X(PlaceTraps, 10) X(FeedBoss, 11) \
    X(RareFind, 12) X(ChocolateTip, 13) X(EggTip, 14) X(ObjectivesTutorial, 15) \
    X(PlaygroundOpenMenu, 16) X(PlaygroundTapIcon, 17) X(IntroWeaponChosen, 18) \
    X(PlaygroundReady, 19) X(WorkshopPartDropped, 20) X(WorkshopAssemble, 21) \
    X(WorkshopAssembling, 22) X(ChestGameOpenMap, 23) X(UpgradeDone, 24) X(PlaygroundBuild, 25) \
    X(WorkshopOpen, 26) X(WorkshopCollect, 27) X(ChestGameTapShip, 28) X(ChestGameTip, 29) \
    X(ThrowAlongPath, 30) X(SwingToSlash, 31) X(SummonCreature, 32) X(CastSpell, 33) \
    X(DriveVehicle, 34) X(HydrantTip, 35) X(FireTip, 36) X(PianoTip, 37) X(StampedeTip, 38) \
    X(TurretTip, 39) X(BuddhaTip, 40) X(RandomWeaponTutorial, 41) X(MultiplierTutorial, 42) \
    X(MultiplierValue, 43) X(AssemblyDone, 102) X(ConstructionDone, 103) \
    X(WeaponCollected0, 104) X(WeaponCollected1, 105) X(WeaponCollected2, 106)
// clang-format on

BRAKKEL_ENUM(NarratorMessageID, int, BRAKKEL_NARRATOR_MESSAGE_ID_MEMBERS)

}  // namespace game
