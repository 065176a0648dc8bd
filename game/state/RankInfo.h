#pragma once
// One row of the rank table: what a player level needs and pays, and its titles per language.

#include <string>
#include <vector>

namespace game {

struct RankInfo {
    int level = 0;
    /// Experience needed to finish this level.
    float xpNeeded = 0.0f;
    /// Diamonds paid when this level is reached.
    int rewardDiamonds = 0;
    /// Short and full titles, one per language.
    std::vector<std::string> title;
    std::vector<std::string> fullTitle;
};

}  // namespace game
