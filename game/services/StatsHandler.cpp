#include "game/services/StatsHandler.h"

#include <string>

#include "engine/base/EnumInfo.h"
#include "engine/base/Log.h"

namespace game {

void StatsHandler::LogFlurryWeaponSelected(WeaponID weapon) {
    engine::Log::Info("Analytics: weapon selected " + std::to_string(engine::ToInt(weapon)));
}

void StatsHandler::LogFlurryWeaponDeselected(WeaponID weapon) {
    engine::Log::Info("Analytics: weapon deselected " + std::to_string(engine::ToInt(weapon)));
}

}  // namespace game
