#pragma once
// Stand-in for the analytics events of weapon selection: logs the timed event's start and end.
#include "game/state/WeaponID.h"

namespace game {

class StatsHandler {
public:
    static void LogFlurryWeaponSelected(WeaponID weapon);
    static void LogFlurryWeaponDeselected(WeaponID weapon);
};

}  // namespace game
