#pragma once
// Where the narrator's line may stand so it covers neither the boss nor his speech bubble: the
// narrator keeps its place while that is clear, else slides along its row (shrinking to fit a
// gap beside the boss), else takes the other row (top or bottom). Pure geometry in the units of
// the narrator's parent, so it is tested without a scene.
#include <vector>

namespace game {

class NarratorPlacement {
public:
    struct Box {
        float left = 0.0f, right = 0.0f, bottom = 0.0f, top = 0.0f;
        bool Overlaps(const Box& other) const {
            return left < other.right && right > other.left && bottom < other.top && top > other.bottom;
        }
        Box Grown(float by) const { return {left - by, right + by, bottom - by, top + by}; }
    };
    /// The narrator's origin and size (1: as drawn).
    struct Spot {
        float x = 0.0f, y = 0.0f, scale = 1.0f;
        bool operator==(const Spot&) const = default;
    };

    /// How far the narrator reaches from its origin at scale 1: the portrait's left edge, the
    /// bubble's right edge, half its height.
    float leftReach = 0.98f, rightReach = 0.75f, halfHeight = 0.22f;
    /// The narrator never reaches past these (the screen's left edge, the open menu's left edge).
    float roomLeft = -1.75f, roomRight = 0.5f;
    float smallestScale = 0.6f;
    /// Sliding along the row is preferred to a change of row by this much.
    float rowChangeCost = 1.0f;

    Box BoxAt(const Spot& spot) const;
    /// The spot nearest HOME clear of every obstacle, on HOME's row first, then at height OTHERY;
    /// HOME itself when it is clear or when no spot is.
    Spot ClearOf(const Spot& home, float otherY, const std::vector<Box>& obstacles) const;

private:
    /// The best clear spot on the row at height Y (false when the row has no room).
    bool BestOnRow(const Spot& home, float y, const std::vector<Box>& obstacles, Spot& best, float& cost) const;
};

}  // namespace game
