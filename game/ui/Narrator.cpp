#include "game/ui/Narrator.h"

#include <algorithm>
#include <string>

#include "engine/base/EnumInfo.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"

namespace game {

void Narrator::PlayMessage(NarratorMessageID message) {
    if (std::find(queue_.begin(), queue_.end(), message) != queue_.end()) return;
    queue_.push_back(message);
    engine::Log::Info("Narrator line " + std::to_string(engine::ToInt(message)));
}

void Narrator::PlayWeaponCollectedMessage(WeaponID weapon) {
    const int pick = engine::Random::Range(0, 3);
    const int line = engine::ToInt(NarratorMessageID::WeaponCollected0) + pick;
    engine::Log::Info("Narrator: weapon " + std::to_string(engine::ToInt(weapon)) + " collected");
    PlayMessage(static_cast<NarratorMessageID>(line));
}

void Narrator::DoIntroTutroialSequence() {
    introStarted_ = true;
    engine::Log::Info("Narrator: introduction started");
}

}  // namespace game
