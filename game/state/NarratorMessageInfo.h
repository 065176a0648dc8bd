#pragma once
// One line of the narrator table, with how often the player has seen it (saved).

#include <string>
#include <vector>

#include "game/state/Language.h"
#include "game/state/NarratorMessageID.h"
#include "game/state/NarratorMessageType.h"

namespace game {

class NarratorMessageInfo {
public:
    /// The line, one per language.
    std::vector<std::string> message;
    NarratorMessageID narratorMessageID{};
    NarratorMessageType narratorMessageType{};
    /// How often the line may show; -1 for no limit.
    int maxTimesCanShow = -1;
    int timesHasShown = 0;

    /// The line in the current language (English when that language has none).
    const std::string& GetMessage() const;
    const std::string& GetMessage(Language language) const;
    void increaseTimesSeen() { timesHasShown += 1; }
    /// The line may show once more.
    bool canShow() const { return maxTimesCanShow == -1 || timesHasShown < maxTimesCanShow; }
    void SetTimesHasShownBySaveFile(int count) { timesHasShown = count; }
};

}  // namespace game
