#pragma once
// Names of weapons and parts in the current language, shared by the workshop, its rows and the
// chest game's prize lines.

#include <string>

#include "game/state/WeaponID.h"

namespace game {

class WeaponInfo;
class WeaponPartInfo;

class ProgressionTexts {
public:
    ProgressionTexts() = delete;
    /// The name in GameModel::language, else the English one, else the member name.
    static std::string WeaponName(const WeaponInfo& weapon);
    static std::string WeaponName(WeaponID weapon);
    static std::string PartName(const WeaponPartInfo& part);
};

}  // namespace game
