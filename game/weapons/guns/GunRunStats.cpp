#include "game/weapons/guns/GunRunStats.h"

#include <algorithm>

#include "engine/base/EnumInfo.h"

namespace game {

void GunRunStats::RecordReload(WeaponID weapon) { reloadsByWeapon[std::string(engine::EnumName(weapon))] += 1; }

void GunRunStats::StakeMade() {
    stakesAlive += 1;
    stakesAliveMax = std::max(stakesAliveMax, stakesAlive);
}

void GunRunStats::StakeGone() { stakesAlive = std::max(0, stakesAlive - 1); }

}  // namespace game
