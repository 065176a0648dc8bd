#pragma once
// One prize of the chest game: coins, diamonds, hearts or a weapon part, with its value. The
// value decides how often the prize is drawn (weight 1 / value): coins, diamonds and hearts are
// worth their count times the server's per-unit value, a part its diamond price.

#include <string>

#include "game/progression/RewardType.h"
#include "game/state/WeaponPartID.h"

namespace game {

class ChestContentInfo {
public:
    WeaponPartID weaponPartID = WeaponPartID::NoPart;
    bool isTaken = false;

    RewardType rewardType() const { return rewardType_; }
    int count() const { return count_; }
    float chestValue() const { return chestValue_; }

    /// Coins, diamonds or hearts: the count and its value (other types keep the value).
    void SetChestContent(RewardType type, int count);
    /// A weapon part: only type WeaponPart stores the part and its diamond price as the value.
    void SetChestContent(RewardType type, WeaponPartID part);
    void SetChestContentAsEmpty() { rewardType_ = RewardType::Empty; }
    /// "count word" for currencies, the part's name for a part, "" when empty.
    std::string ToString() const;

private:
    RewardType rewardType_ = RewardType::Empty;
    int count_ = 0;
    float chestValue_ = 0.0f;
};

}  // namespace game
