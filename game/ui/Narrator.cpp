#include "game/ui/Narrator.h"

#include <algorithm>
#include <string>

#include "engine/base/EnumInfo.h"
#include "engine/base/Log.h"

namespace game {

void Narrator::PlayMessage(NarratorMessageID message) {
    if (std::find(queue_.begin(), queue_.end(), message) != queue_.end()) return;
    queue_.push_back(message);
    engine::Log::Info("Narrator line " + std::to_string(engine::ToInt(message)));
}

}  // namespace game
