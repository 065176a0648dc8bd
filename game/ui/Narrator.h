#pragma once
// Stand-in for the narrator: remembers the lines asked for (a line already queued is skipped)
// and logs them. The interface subsystem replaces it with the speaking narrator.
#include <vector>
#include "game/state/NarratorMessageID.h"

namespace game {

class Narrator {
public:
    static void PlayMessage(NarratorMessageID message);
    /// Lines asked for so far, oldest first.
    static const std::vector<NarratorMessageID>& Queue() { return queue_; }
    static void ClearQueue() { queue_.clear(); }

private:
    inline static std::vector<NarratorMessageID> queue_;
};

}  // namespace game
