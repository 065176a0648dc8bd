#pragma once
// What the candy shop's props did in this run (for the run report).
namespace game::candyshop {

struct Tally {
    int showers = 0, candiesDropped = 0, gumballs = 0, gumballHits = 0, gumballBursts = 0, bigCandies = 0, bigCandyHits = 0,
        bigCandyBreaks = 0, bombs = 0, muzzoShows = 0, muzzoHits = 0;
};
inline Tally tally;

}  // namespace game::candyshop
