#include "game/services/StatsHandler.h"

#include "engine/base/EnumInfo.h"
#include "engine/base/Log.h"

namespace game {

void StatsHandler::LogFlurryWeaponSelected(WeaponID weapon) { Record("WeaponSelected", engine::ToInt(weapon)); }

void StatsHandler::LogFlurryWeaponDeselected(WeaponID weapon) { Record("WeaponDeselected", engine::ToInt(weapon)); }

void StatsHandler::LogFlurryPlayTime(int minutes) { Record("PlayTime", minutes); }

void StatsHandler::Record(const char* name, int value) {
    if (events_.size() >= kKeptEvents) events_.erase(events_.begin());
    events_.push_back({name, value});
    engine::Log::Info(std::string("Analytics: ") + name + " " + std::to_string(value));
}

}  // namespace game
