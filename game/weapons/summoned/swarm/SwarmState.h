#pragma once
// The state one kind of swarm shares: its live members (handles, so a removed one reads as gone)
// and the round-robin turn that spreads the members' neighbour scans over three frames. Bees and
// flower petals each keep one, so neither ever sees the other as a neighbour.
#include <vector>

#include "engine/core/Ref.h"

namespace game {

class SwarmMemberScript;

struct SwarmState {
    static constexpr int kUpdateGroupCount = 3;

    std::vector<engine::Ref<SwarmMemberScript>> members;
    int nextUpdateGroup = 0;
    int currentUpdateGroup = 0;
    int updatedThisCycle = 0;

    /// One member has had its update: once all have, the next group's turn comes.
    void CountUpdate() {
        if (++updatedThisCycle >= static_cast<int>(members.size())) {
            updatedThisCycle = 0;
            currentUpdateGroup = (currentUpdateGroup + 1) % kUpdateGroupCount;
        }
    }
    /// The group for the next member to join: 0, 1, 2, 0, ... in order of joining.
    int TakeGroup() {
        const int group = nextUpdateGroup;
        nextUpdateGroup = (nextUpdateGroup + 1) % kUpdateGroupCount;
        return group;
    }
};

}  // namespace game
