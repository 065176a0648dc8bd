#pragma once
// What the haunted house's ground and coffin residents did in this run (for the run report): the
// skeleton hand's fired fingers, the coffin's monsters and enlarged creatures, the zombie hands'
// swipes, pulls and snatched drinks.
namespace game::hauntedhouse {

struct CryptTally {
    int fingersFired = 0, coffinMonsters = 0, coffinCreatures = 0, zombieSwipes = 0, zombiePulls = 0, drinksSnatched = 0;
};
inline CryptTally cryptTally;

}  // namespace game::hauntedhouse
