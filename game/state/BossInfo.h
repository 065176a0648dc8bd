#pragma once
// One boss of the catalogue: its table row merged with whether the player owns it.

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "game/state/BossID.h"

namespace game {

class BossInfo {
public:
    /// Raised with the boss's id when a boss is bought.
    inline static engine::Event<BossID> UnlockedBossDelegate;

    std::vector<std::string> title;  // one per language
    BossID bossID{};
    float costCoin = 0.0f;
    float costDiamond = 0.0f;
    int reqLevel = 0;
    int reqStage = -1;
    int bossPurchaseState = 0;  // BossPurchaseState: 0 not bought, 1 owned

    void UnlockBoss();
};

}  // namespace game
