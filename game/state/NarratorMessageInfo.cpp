/*
 * Looks up a narrator line's text in the current or a given language, with LocalizedText supplying
 * the fallback.
 */
#include "game/state/NarratorMessageInfo.h"

#include "game/state/GameModel.h"
#include "game/state/LocalizedText.h"

namespace game {

const std::string& NarratorMessageInfo::GetMessage() const { return GetMessage(GameModel::language); }

const std::string& NarratorMessageInfo::GetMessage(Language language) const { return LocalizedText(message, language); }

}  // namespace game
