#pragma once
// Workshop parts. 0 is "no part" (an empty slot of a weapon).

#include "engine/base/EnumInfo.h"

namespace game {

// clang-format off
#define BRAKKEL_WEAPON_PART_ID_MEMBERS(X) \
    X(NoPart, 0) X(Gear, 1) X(Spring, 2) X(Screw, 3) X(Battery, 4) X(Motor, 5) X(Chain, 6) \
    X(Blade, 7) X(Handle, 8) X(Barrel, 9) X(Trigger, 10) X(Fuse, 11) X(Magnet, 12) \
    X(CopperCoil, 13) X(Lens, 14) X(Gunpowder, 15) X(Rubber, 16) X(Crystal, 17) \
    X(GoldenBolt, 18) X(Circuit, 19) X(Nozzle, 20) X(Wick, 21) X(Candy, 22) X(PlasmaCell, 23) \
    X(DragonScale, 24) X(MagicDust, 25) X(PirateCompass, 26) X(PirateHook, 27) \
    X(TreasureMap, 28) X(GhostEssence, 29) X(RuneStone, 30)
// clang-format on

BRAKKEL_ENUM(WeaponPartID, int, BRAKKEL_WEAPON_PART_ID_MEMBERS)

}  // namespace game
