#pragma once
// One line waiting in (or shown by) the narrator: its text in the current language, its
// priority (1 high, 2 normal) and the table line it came from (-1 for a free text).
#include <string>

#include "game/state/NarratorMessageID.h"

namespace game {

struct NarratorMessage {
    static constexpr int highPriority = 1;
    static constexpr int normalPriority = 2;

    std::string text;
    int priority = normalPriority;
    NarratorMessageID narratorMessageID = static_cast<NarratorMessageID>(-1);

    bool IsTableLine() const { return static_cast<int>(narratorMessageID) >= 0; }
    bool operator==(const NarratorMessage&) const = default;
};

}  // namespace game
