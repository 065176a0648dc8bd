/*
 * Marks the boss owned before telling listeners, who receive its id.
 */
#include "game/state/BossInfo.h"

namespace game {

void BossInfo::UnlockBoss() {
    bossPurchaseState = 1;
    if (UnlockedBossDelegate.HasListeners()) UnlockedBossDelegate.Invoke(bossID);
}

}  // namespace game
