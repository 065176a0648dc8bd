/*
 * Turns need counts and prices into cumulative weights and draws parts at random from them. Build
 * must run first and sizes the arrays to the need list, so a part's id is its index in each of
 * them. Lower then edits the sums in place as pieces are handed out, using the same need list. The
 * boss and chest picks read the arrays without changing them.
 */
#include "game/state/PartDropTable.h"

#include <string>

#include "engine/base/EnumInfo.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "game/toolkit/OrloTool.h"

namespace game {
namespace {

// The map keeps ownership, so the pointer is good while its entry lives. An entry holding a null
// record reads the same as a missing one.
const WeaponPartInfo* Find(const PartDropTable::PartMap& parts, WeaponPartID id) {
    const auto it = parts.find(id);
    return it == parts.end() ? nullptr : it->second.get();
}

std::string PartName(WeaponPartID id) { return std::string(engine::EnumName(id)); }

}  // namespace

void PartDropTable::Build(std::vector<int>& need, const PartMap& parts) {
    const std::size_t count = need.size();
    // The weights are written straight into the members and summed up in place afterwards.
    all_.assign(count, 0.0f);
    rare_.assign(count, 0.0f);
    pirate_.assign(count, 0.0f);
    pirateOnly_.assign(count, false);
    // Index 0 is skipped and keeps a weight of 0, since that id stands for no part.
    for (std::size_t i = 1; i < count; ++i) {
        const WeaponPartInfo* part = Find(parts, static_cast<WeaponPartID>(i));
        if (need[i] < 0) need[i] = 0;
        if (part == nullptr) continue;
        // Set before the price check, so the flag is right even for a part that ends up without
        // weight.
        pirateOnly_[i] = part->rareness == 2;
        // Keeps a common part drawable once no weapon needs it: at a price of 4 it still weighs 1
        // / 4 = 0.25. A rare part with a need of 0 weighs nothing.
        if (need[i] == 0 && !part->isRare) need[i] = 1;
        if (part->costDiamond <= 0.0f) {
            // A free part would divide by zero and swamp every other weight.
            engine::Log::Error("part drops: " + PartName(part->weaponPartID) + " has the price " +
                               engine::FormatNumber(part->costDiamond) + "; it is never dropped");
            continue;
        }
        // A need of 3 at a price of 6 gives 0.5. Pirate-only parts enter the all-parts array too,
        // which is why the boss pick has to redraw them.
        const float weight = static_cast<float>(need[i]) / part->costDiamond;
        all_[i] = weight;
        if (part->rareness == 1) rare_[i] = weight;
        if (part->rareness == 2) pirate_[i] = weight;
    }
    all_ = OrloTool::GetIncrementalArray(all_);
    rare_ = OrloTool::GetIncrementalArray(rare_);
    pirate_ = OrloTool::GetIncrementalArray(pirate_);
}

void PartDropTable::Lower(WeaponPartID id, std::vector<int>& need, const PartMap& parts) {
    const auto index = static_cast<std::size_t>(id);
    if (index == 0 || index >= need.size()) return;
    need[index] -= 1;
    const WeaponPartInfo* part = Find(parts, id);
    if (part == nullptr || part->costDiamond <= 0.0f) return;
    // A common part's weight stops falling here, so it stays drawable: from a need of 3 it goes
    // from 3 units to 2, and the next piece leaves it there.
    if (need[index] <= 1 && !part->isRare) return;
    const float unit = 1.0f / part->costDiamond;
    const auto lower = [&](std::vector<float>& sums, bool clamp, const char* name) {
        // Each later sum includes this part, so all of them drop by the same unit. With sums 0,
        // 0.5, 0.75 and a unit of 0.25 at index 1 the result is 0, 0.25, 0.5, and part 2 still
        // weighs 0.25.
        for (std::size_t i = index; i < sums.size(); ++i) {
            sums[i] -= unit;
            if (sums[i] < 0.0f) {
                engine::Log::Error(std::string("part drops: the ") + name + " weight sum at " + std::to_string(i) +
                                   " fell to " + engine::FormatNumber(sums[i]) + " (need count " +
                                   std::to_string(need[index]) + ")");
                if (clamp) sums[i] = 0.0f;
            }
        }
    };
    lower(all_, false, "all-parts");
    if (part->rareness == 1) lower(rare_, false, "rare");
    if (part->rareness == 2) lower(pirate_, true, "pirate");
}

WeaponPartID PartDropTable::Draw(const std::vector<float>& sums) {
    return static_cast<WeaponPartID>(OrloTool::GetRandomIndexFromIncrementalArray(sums));
}

float PartDropTable::WeightAt(const std::vector<float>& sums, WeaponPartID part) {
    const auto index = static_cast<std::size_t>(part);
    if (index >= sums.size()) return 0.0f;
    return index == 0 ? sums[0] : sums[index] - sums[index - 1];
}

WeaponPartID PartDropTable::PickBossDrop() const {
    if (!HasWeight(all_)) {
        engine::Log::Error("part drops: no part has a drop weight; nothing dropped");
        return WeaponPartID::NoPart;
    }
    int pirateRedraws = 0;
    // The limit covers both kinds of redraw. A draw of no part uses up one of these rounds but
    // none of the pirate redraws; if pirate-only parts alone come up, the 31st draw is returned.
    for (int draw = 0; draw < kMaxBossDraws; ++draw) {
        const WeaponPartID part = Draw(all_);
        if (part == WeaponPartID::NoPart) continue;
        const auto index = static_cast<std::size_t>(part);
        const bool pirateOnly = index < pirateOnly_.size() && pirateOnly_[index];
        if (pirateOnly && pirateRedraws < kPirateRedraws) {
            ++pirateRedraws;
            continue;
        }
        return part;
    }
    engine::Log::Error("part drops: " + std::to_string(kMaxBossDraws) + " draws found no part; nothing dropped");
    return WeaponPartID::NoPart;
}

WeaponPartID PartDropTable::PickChest() const { return Draw(all_); }

WeaponPartID PartDropTable::PickChest(WeaponPartRareness rareness) const {
    // The fallback works by changing the requested rareness, so a pirate-only request can pass
    // through the rare check and still end at the all-parts draw.
    if (rareness == WeaponPartRareness::PirateOnly) {
        if (HasWeight(pirate_)) return Draw(pirate_);
        engine::Log::Warning("chest game: no pirate-only part to draw; drawing a rare one");
        rareness = WeaponPartRareness::Rare;
    }
    if (rareness == WeaponPartRareness::Rare) {
        if (HasWeight(rare_)) return Draw(rare_);
        engine::Log::Warning("chest game: no rare part to draw; drawing from every part");
    }
    return Draw(all_);
}

}  // namespace game
