#pragma once
// What the guns did in one run, for the run report and the end-to-end checks: reloads by weapon
// name and a few counts of the guns' own events. Zero at start-up, never saved.
#include <map>
#include <string>

#include "game/state/WeaponID.h"

namespace game {

class GunRunStats {
public:
    inline static std::map<std::string, int> reloadsByWeapon;
    inline static int iceSpikes = 0;
    inline static int portalTeleports = 0;
    inline static int dartsDropped = 0;
    inline static int discBounces = 0;
    inline static int dirtyBrushes = 0;
    inline static int seedsEaten = 0;
    inline static int brainSpurts = 0;
    inline static int stakesAlive = 0;
    inline static int stakesAliveMax = 0;
    /// Water guns whose special hits keep the boss tinted now.
    inline static int bossTints = 0;
    /// Times a tesla bolt began to shock the boss.
    inline static int boltShocks = 0;

    /// The frame each of the counts above first rose, by its report name, for pictures of it.
    inline static std::map<std::string, int> firstFrames;

    /// Adds one to COUNT, the count reported as NAME.
    static void Count(int& count, const char* name);
    static void RecordReload(WeaponID weapon);
    static void StakeMade();
    static void StakeGone();
};

}  // namespace game
