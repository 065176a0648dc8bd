/*
 * Finds display names for weapons and parts, falling back step by step so that a caller gets text
 * even when a translation or the whole record is absent. The lookup by ID first seeks the record
 * in the model's catalogues, then joins the same path.
 */
#include "game/progression/ProgressionTexts.h"

#include <vector>

#include "engine/base/EnumInfo.h"
#include "game/state/GameModel.h"
#include "game/state/WeaponInfo.h"
#include "game/state/WeaponPartInfo.h"

namespace game {
namespace {
std::string InLanguage(const std::vector<std::string>& names, std::string_view fallback) {
    // A negative language value turns into a huge unsigned one, fails the range test and so takes
    // entry 0.
    const auto language = static_cast<std::size_t>(engine::ToInt(GameModel::language));
    if (language < names.size() && !names[language].empty()) return names[language];
    if (!names.empty() && !names[0].empty()) return names[0];
    return std::string(fallback);
}
}  // namespace

std::string ProgressionTexts::WeaponName(const WeaponInfo& weapon) {
    return InLanguage(weapon.weaponName, engine::EnumName(weapon.weaponID));
}

std::string ProgressionTexts::WeaponName(WeaponID weapon) {
    const GameModel* model = GameModel::instance.Get();
    const WeaponInfo* info = model != nullptr ? model->catalogues.GetWeaponInfo(weapon) : nullptr;
    return info != nullptr ? WeaponName(*info) : std::string(engine::EnumName(weapon));
}

std::string ProgressionTexts::PartName(const WeaponPartInfo& part) {
    return InLanguage(part.weaponPartName, engine::EnumName(part.weaponPartID));
}

}  // namespace game
