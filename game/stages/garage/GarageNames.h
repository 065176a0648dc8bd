#pragma once
// What the garage's props did in this run (for the run report): the car's damage steps, the wrecks,
// the lift's swaps, the bosses flattened under a dropping car and the headlight's pushes.
namespace game::garage {

struct Tally {
    int carHits = 0, carSteps = 0, carsWrecked = 0, junkShed = 0, liftSwaps = 0, bossFlattened = 0, headlightPushes = 0;
};
inline Tally tally;

}  // namespace game::garage
