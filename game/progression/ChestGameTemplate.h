#pragma once
// One of the chest game's six prize sets: two heart, three coin, two diamond and two part prizes.

#include <array>

#include "game/state/WeaponPartRareness.h"

namespace game {

struct ChestGameTemplate {
    int templateIndex = 0;
    std::array<int, 2> heartChests{};
    std::array<int, 3> coinChests{};
    std::array<int, 2> diamondChests{};
    std::array<WeaponPartRareness, 2> weaponPartChests{};
};

}  // namespace game
