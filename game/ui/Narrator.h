#pragma once
// Stand-in for the narrator: remembers the lines asked for (a line already queued is skipped)
// and logs them. The interface subsystem replaces it with the speaking narrator.
#include <vector>
#include "game/state/NarratorMessageID.h"
#include "game/state/WeaponID.h"

namespace game {

class Narrator {
public:
    static void PlayMessage(NarratorMessageID message);
    /// One of the three weapon-collected lines, drawn from the engine's random source.
    static void PlayWeaponCollectedMessage(WeaponID weapon);
    /// Starts the introduction of a new game (this stand-in only notes that it started).
    static void DoIntroTutroialSequence();
    /// Lines asked for so far, oldest first.
    static const std::vector<NarratorMessageID>& Queue() { return queue_; }
    static bool IntroTutorialStarted() { return introStarted_; }
    /// Forgets the lines and the introduction.
    static void ClearQueue() {
        queue_.clear();
        introStarted_ = false;
    }

private:
    inline static std::vector<NarratorMessageID> queue_;
    inline static bool introStarted_ = false;
};

}  // namespace game
