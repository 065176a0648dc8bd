#pragma once
// The text of a per-language list in one language, falling back to the first language (English)
// when that language has no text, so a short table row never shows a blank.

#include <string>
#include <vector>

#include "game/state/Language.h"

namespace game {

inline const std::string& LocalizedText(const std::vector<std::string>& texts, Language language) {
    static const std::string empty;
    const auto index = static_cast<std::size_t>(language);
    if (index < texts.size() && !texts[index].empty()) return texts[index];
    return texts.empty() ? empty : texts[0];
}

}  // namespace game
