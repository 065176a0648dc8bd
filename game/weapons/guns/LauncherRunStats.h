#pragma once
// What the launchers, vehicles and strikes from the sky did in one run, for the run report and
// the end-to-end checks. Zero at start-up, never saved.

namespace game {

class LauncherRunStats {
public:
    inline static int nukeBlasts = 0;
    inline static int vehicleVisits = 0;
    inline static int partsPinned = 0;
    /// Boss parts held by a stake right now.
    inline static int pinsHeld = 0;
    inline static int presentsStuck = 0;
    inline static int splats = 0;
    inline static int arrowsStuck = 0;
    inline static int juniorBalls = 0;
    inline static int needleBlasts = 0;
};

}  // namespace game
