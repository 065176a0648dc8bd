#pragma once
// Drop weights of the weapon parts, kept as running sums (entry i = total weight of parts 0..i)
// over all parts, over rare parts and over pirate-only parts. A part's weight is the number of
// pieces locked weapons still need divided by its diamond price, so cheap, much-needed parts
// drop most. Rebuilt from the need counts at every start; lowered as parts are handed out.

#include <map>
#include <memory>
#include <vector>

#include "game/state/WeaponPartID.h"
#include "game/state/WeaponPartInfo.h"
#include "game/state/WeaponPartRareness.h"

namespace game {

class PartDropTable {
public:
    using PartMap = std::map<WeaponPartID, std::unique_ptr<WeaponPartInfo>>;

    /// Draws of a boss drop before giving up on a table whose draws all land on "no part".
    static constexpr int kMaxBossDraws = 100;
    /// Redraws of a pirate-only result for a boss drop; the draw after the last one stands.
    static constexpr int kPirateRedraws = 30;

    /// Clamps NEED (one entry per WeaponPartID) as the weights require (negative to 0, a common
    /// part no weapon needs to 1) and builds the three running-sum arrays. A part without a
    /// record, or with a price of 0 or less (logged), weighs nothing.
    void Build(std::vector<int>& need, const PartMap& parts);
    /// Takes one piece of PART off its need count and, when the count stays above 1 or the part
    /// is rare, one unit of weight off the arrays. Sums that go below 0 are logged (and the
    /// pirate array's set to 0).
    void Lower(WeaponPartID part, std::vector<int>& need, const PartMap& parts);

    /// A part for a boss drop: redraws "no part", and a pirate-only part up to kPirateRedraws
    /// times. NoPart (logged) when nothing has weight or every draw found no part.
    WeaponPartID PickBossDrop() const;
    /// One draw from the all-parts weights (NoPart when they are empty).
    WeaponPartID PickChest() const;
    /// A draw among the parts of RARENESS: pirate-only falls back to rare, rare falls back to
    /// all parts when their weights are empty (logged); Common draws from all parts.
    WeaponPartID PickChest(WeaponPartRareness rareness) const;

    const std::vector<float>& all() const { return all_; }
    const std::vector<float>& rare() const { return rare_; }
    const std::vector<float>& pirate() const { return pirate_; }
    /// A weight of one part in one of the arrays (entry minus the entry before it).
    static float WeightAt(const std::vector<float>& sums, WeaponPartID part);

private:
    static WeaponPartID Draw(const std::vector<float>& sums);
    static bool HasWeight(const std::vector<float>& sums) { return !sums.empty() && sums.back() > 0.0f; }

    std::vector<float> all_;
    std::vector<float> rare_;
    std::vector<float> pirate_;
    std::vector<bool> pirateOnly_;
};

}  // namespace game
