// Where the narrator's line goes to keep off the boss and his bubble: it stays home while clear,
// slides along its row as little as it can, shrinks into a gap beside the boss, takes the other
// row only when its own has no room, and stays home when nowhere is clear.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/ui/NarratorPlacement.h"

namespace game::testing {
namespace {

using Box = NarratorPlacement::Box;
using Spot = NarratorPlacement::Spot;

// A room 4 wide (-2 to 2); the narrator 1.7 wide at full size (1 left of its origin, 0.7 right),
// 0.4 high; rows at -0.6 (bottom, home) and 0.3 (top).
NarratorPlacement Room() {
    NarratorPlacement placement;
    placement.leftReach = 1.0f;
    placement.rightReach = 0.7f;
    placement.halfHeight = 0.2f;
    placement.roomLeft = -2.0f;
    placement.roomRight = 2.0f;
    placement.smallestScale = 0.6f;
    return placement;
}

struct Case {
    const char* what;
    std::vector<Box> obstacles;
    Spot expected;
};

TEST(NarratorPlacement, TheLineKeepsOffWhatStandsInItsWay) {
    const Spot home{-0.5f, -0.6f, 1.0f};
    const Case cases[] = {
        {"nothing in the way", {}, home},
        {"the boss beside it", {{0.3f, 0.8f, -1.0f, 0.2f}}, home},
        {"the boss above its row", {{-0.8f, 0.0f, -0.35f, 0.5f}}, home},
        // Right of it: slides left just enough (its right edge at the boss's left).
        {"the boss at its right end", {{0.0f, 0.5f, -0.9f, -0.3f}}, {-0.7f, -0.6f, 1.0f}},
        // Left of it: slides right past him.
        {"the boss at its left end", {{-1.8f, -1.4f, -0.9f, -0.3f}}, {-0.4f, -0.6f, 1.0f}},
        // In the middle of the room: neither gap (1.6 each) holds it whole; the nearer one holds it a
        // little smaller, which beats a change of row.
        {"the boss in the middle", {{-0.4f, 0.4f, -0.9f, -0.3f}}, {-1.0588235f, -0.6f, 1.6f / 1.7f}},
        // Every gap of its row too small: the other row.
        {"the row blocked", {{-1.2f, -0.6f, -0.9f, -0.3f}, {0.2f, 1.4f, -0.9f, -0.3f}}, {-0.5f, 0.3f, 1.0f}},
        // Nowhere clear: home.
        {"both rows blocked", {{-1.2f, -0.6f, -0.9f, 0.5f}, {0.2f, 1.4f, -0.9f, 0.5f}}, home},
    };
    const NarratorPlacement placement = Room();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Spot spot = placement.ClearOf(home, 0.3f, c.obstacles);
        EXPECT_NEAR(spot.x, c.expected.x, 1e-4f);
        EXPECT_FLOAT_EQ(spot.y, c.expected.y);
        EXPECT_NEAR(spot.scale, c.expected.scale, 1e-4f);
        const Box at = placement.BoxAt(spot);
        EXPECT_GE(at.left, placement.roomLeft - 1e-4f);
        EXPECT_LE(at.right, placement.roomRight + 1e-4f);
        if (!(spot == home)) {
            for (const Box& box : c.obstacles) EXPECT_FALSE(box.Overlaps(at));
        }
    }
}

}  // namespace
}  // namespace game::testing
