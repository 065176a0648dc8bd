/*
 * Keeps the run's gun counters in static members that any weapon can raise without holding an
 * object.
 */
#include "game/weapons/guns/GunRunStats.h"

#include <algorithm>

#include "engine/base/EnumInfo.h"
#include "engine/core/Time.h"

namespace game {

void GunRunStats::Count(int& count, const char* name) {
    count += 1;
    // emplace leaves an existing entry alone, so the frame of the first rise survives later ones.
    firstFrames.emplace(name, engine::Time::frameCount());
}

// The index operator creates a missing weapon's entry at 0 before adding one.
void GunRunStats::RecordReload(WeaponID weapon) { reloadsByWeapon[std::string(engine::EnumName(weapon))] += 1; }

void GunRunStats::StakeMade() {
    stakesAlive += 1;
    // The peak is taken after the rise and is not lowered by StakeGone: made, made, gone, made
    // leaves 2 alive and a peak of 2.
    stakesAliveMax = std::max(stakesAliveMax, stakesAlive);
}

void GunRunStats::StakeGone() { stakesAlive = std::max(0, stakesAlive - 1); }

}  // namespace game
