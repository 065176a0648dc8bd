/*
 * Fits a box of fixed proportions into the free gaps of a row. ClearOf returns home untouched when
 * nothing overlaps it; otherwise BestOnRow sweeps the blocked stretches of home's row, then of the
 * other row, and hands its cheapest gap back through best and cost. Costs are lengths, so the
 * other row wins only if it is still cheaper with rowChangeCost added, or if home's row has no
 * room. When neither row has room, home comes back although it is covered.
 */
#include "game/ui/NarratorPlacement.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace game {

NarratorPlacement::Box NarratorPlacement::BoxAt(const Spot& spot) const {
    return {spot.x - leftReach * spot.scale, spot.x + rightReach * spot.scale, spot.y - halfHeight * spot.scale,
            spot.y + halfHeight * spot.scale};
}

NarratorPlacement::Spot NarratorPlacement::ClearOf(const Spot& home, float otherY, const std::vector<Box>& obstacles) const {
    const Box at = BoxAt(home);
    if (std::none_of(obstacles.begin(), obstacles.end(), [&](const Box& box) { return box.Overlaps(at); })) return home;
    Spot best = home;
    float bestCost = 0.0f;
    bool found = BestOnRow(home, home.y, obstacles, best, bestCost);
    Spot other;
    float otherCost = 0.0f;
    if (otherY != home.y && BestOnRow(home, otherY, obstacles, other, otherCost)) {
        otherCost += rowChangeCost;
        if (!found || otherCost < bestCost) {
            best = other;
            found = true;
        }
    }
    return found ? best : home;
}

bool NarratorPlacement::BestOnRow(const Spot& home, float y, const std::vector<Box>& obstacles, Spot& best,
                                  float& cost) const {
    // Tested at home's full height even if the spot ends up smaller, so a shrunken box is clear as
    // well.
    const float bottom = y - halfHeight * home.scale, top = y + halfHeight * home.scale;
    // What stands in the row, left to right, merged.
    std::vector<std::pair<float, float>> blocked;
    for (const Box& box : obstacles) {
        if (box.top > bottom && box.bottom < top && box.right > roomLeft && box.left < roomRight) {
            blocked.emplace_back(box.left, box.right);
        }
    }
    std::sort(blocked.begin(), blocked.end());
    // The gaps between them, each tried at the largest scale it holds, as near home as it allows.
    bool found = false;
    float from = roomLeft;
    const auto tryGap = [&](float left, float right) {
        const float scale = std::min(home.scale, (right - left) / (leftReach + rightReach));
        if (scale < smallestScale) return;
        const float lowest = left + leftReach * scale, highest = right - rightReach * scale;
        const float x = std::clamp(home.x, lowest, highest);
        // Shrinking costs the width it loses: with the default reaches and home at scale 1, a gap
        // from -1.75 to -0.4 gives 1.35 / 1.73, about 0.78, so 0.38 is added to the slide.
        const float gapCost = std::abs(x - home.x) + (home.scale - scale) * (leftReach + rightReach);
        if (!found || gapCost < cost) {
            best = {x, y, scale};
            cost = gapCost;
            found = true;
        }
    };
    for (const auto& [left, right] : blocked) {
        if (left > from) tryGap(from, std::min(left, roomRight));
        // The max keeps the edge from moving back when a stretch lies inside an earlier, longer
        // one.
        from = std::max(from, right);
    }
    if (from < roomRight) tryGap(from, roomRight);
    return found;
}

}  // namespace game
