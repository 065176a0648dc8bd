#pragma once
// One weapon part of the catalogue: its table row merged with the pieces the player holds.

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "game/state/WeaponPartID.h"

namespace game {

class WeaponPartInfo {
public:
    /// SELL_RATIO: coins per diamond of the price, as the server values say at loading.
    WeaponPartInfo(WeaponPartID id, float costDiamond, bool isRare, bool isPirateOnly, int sellRatio);

    std::vector<std::string> weaponPartName;  // one per language
    /// Raised with the part's id when count changes.
    engine::Event<WeaponPartID> countChanged;
    WeaponPartID weaponPartID{};
    float costDiamond = 0.0f;
    float sellPrice = 0.0f;
    int count = 0;
    bool hasFound = false;
    int rareness = 0;  // WeaponPartRareness: 0 common, 1 rare, 2 pirate-only
    bool isRare = false;
    bool isPirateOnly = false;
    bool canDropByBoss = true;

    void IncrementCount();
    void DecrementCount();
};

}  // namespace game
