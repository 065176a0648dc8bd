#pragma once
// A catalogue title in the current language: one string per language, English where the row
// has none for it.
#include <string>
#include <vector>

#include "engine/base/EnumInfo.h"
#include "game/state/GameModel.h"

namespace game {

inline std::string LocalTitle(const std::vector<std::string>& titles) {
    const auto language = static_cast<std::size_t>(engine::ToInt(GameModel::language));
    if (language < titles.size() && !titles[language].empty()) return titles[language];
    return titles.empty() ? std::string() : titles[0];
}

}  // namespace game
