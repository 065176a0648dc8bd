#pragma once
// What the summoned creatures, vehicles and spells did in this run, for the run report: counted
// where each one acts, never read by the game itself.
#include <map>
#include <string>

#include "engine/core/Time.h"

namespace game {

struct SummonedTally {
    int tankShots = 0;
    int tankDrivesOut = 0;
    int dragonFlights = 0;
    int headSnatches = 0;
    int sharkLunges = 0;
    int toyBites = 0;
    int turretVolleys = 0;
    /// The spinning turrets' damage budget: damage put in, handed out, and hits that found it short.
    float turretDamageGathered = 0.0f;
    float turretDamagePaid = 0.0f;
    int turretShortHits = 0;
    int autoTurretBursts = 0;
    int torchBurns = 0;
    int hypnoses = 0;
    int nitrogenDrops = 0;
    int beesStung = 0;
    int petalStings = 0;
    int batWaves = 0;
    int crowDives = 0;
    int crowPecks = 0;
    int pendulumSweeps = 0;
    int pendulumStrikes = 0;
    int pendulumShinkus = 0;
    int quibbsDizzy = 0;
    /// Dizzy Quibbs rolling free into the boss.
    int quibbsRolls = 0;
    int cubFlips = 0;
    int cubMeals = 0;
    /// Volleys of eaten weapons the cub fired back.
    int cubVolleys = 0;
    /// Cupid's arrows stuck in the boss.
    int cupidArrowsStuck = 0;
    /// Herds that ran into him, and those that flattened him (only lying low).
    int stampedeHits = 0;
    int stampedeFlattens = 0;
    /// The tube man's arms hitting him.
    int tubeManHits = 0;
    // The set pieces and the last spells.
    int pianosLanded = 0;
    int speakerBlasts = 0;
    int cauldronCatches = 0;
    int cauldronReleases = 0;
    int lanternBursts = 0;
    int sleighCrashes = 0;
    int ufoAbductions = 0;
    int beamBombs = 0;
    int blackHolePulls = 0;
    int darkenings = 0;
    int skyLaunches = 0;
    int screenLaunches = 0;
    int skullBites = 0;
    int spiderClings = 0;
    int packagesDropped = 0;
    int fireballsHurled = 0;
    int iceBallsCharged = 0;
    int blizzardStorms = 0;
    int shardsStuck = 0;
    int ropeRedraws = 0;
    /// The frame of the first of each count (by its report name) and of a few other moments: the
    /// run tests time their pictures by them.
    std::map<std::string, int> firstFrames;

    static SummonedTally& Get() {
        static SummonedTally tally;
        return tally;
    }
    /// One more of COUNTER, named NAME in the report.
    static void Count(int SummonedTally::*counter, const char* name) {
        SummonedTally& tally = Get();
        if ((tally.*counter)++ == 0) Mark(name);
    }
    static void Mark(const char* moment) { Get().firstFrames.emplace(moment, engine::Time::frameCount()); }
};

}  // namespace game
