#pragma once
// The server-tuned values that the save record mirrors, in the record's order:
// X(type, name, new-game value, how it travels).
//   Both:     read from the server reply and written back by every save.
//   Reply:    read from the reply, but a save keeps the record's new-game value.
//   Local:    neither in the reply nor written back.
//   Optional: written back; read from the reply only when its key is present.

#include <string_view>

#include "game/toolkit/OrloConst.h"

// clang-format off
#define BRAKKEL_SERVER_MIRROR_FIELDS(X) \
    X(bool, goreEnabled, false, Both) \
    X(float, spareFloat1, 25.0f, Both) \
    X(float, spareFloat2, 15.0f, Both) \
    X(float, dramaticKillChance, 0.03f, Both) \
    X(float, bossDeathAdDelay, 1.0f, Both) \
    X(float, knockOutCoins, 8.0f, Both) \
    X(float, dramaticKnockOutCoins, 15.0f, Both) \
    X(float, deathSoundChance, 0.3f, Both) \
    X(float, spareFloat3, 0.6f, Both) \
    X(float, bossIdleTime, 5.0f, Both) \
    X(float, spareFloat4, 1.0f, Local) \
    X(float, spareFloat6, 10.0f, Both) \
    X(float, spareFloat5, 60.0f, Both) \
    X(float, bossMaxHP, 200.0f, Local) \
    X(float, partDropChance, 0.15f, Both) \
    X(float, freeCoinTaskReward, 500.0f, Both) \
    X(int, crownCoinsOnGround, 10, Both) \
    X(int, crownDiamondsOnGround, 10, Both) \
    X(int, bonusRateWeaponCount, 7, Both) \
    X(float, spareFloat7, 2.0f, Both) \
    X(int, partSellRatio, 15, Both) \
    X(int, chestContinueSeconds, 10, Both) \
    X(float, chestHeartValue, 3.0f, Both) \
    X(float, chestDiamondValue, 1.2f, Both) \
    X(float, chestCoinValue, 0.04f, Both) \
    X(int, chestPlayCost, 9, Both) \
    X(int, chestContinueCost1, 19, Both) \
    X(int, chestContinueCost2, 29, Both) \
    X(int, chestContinueCost3, 49, Both) \
    X(int, chestContinueCost4, 99, Both) \
    X(int, chestContinueCost5, 149, Both) \
    X(int, chestContinueCost6, 299, Both) \
    X(int, chestContinueCost7, 399, Both) \
    X(int, chestContinueCost8, 499, Both) \
    X(float, spareFloat8, 3.0f, Both) \
    X(float, dropItemSeconds, 600.0f, Both) \
    X(float, dropItemSecondsPerKill, 60.0f, Both) \
    X(int, dropItemKills, 3, Both) \
    X(int, spareInt1, 9, Both) \
    X(int, ratePromptLevel, 7, Both) \
    X(float, freeCoinTaskMinSeconds, 4.0f, Both) \
    X(float, spareFloat9, 0.15f, Both) \
    X(float, bossDeathAdChance, 0.2f, Both) \
    X(int, dailyFreeCoinTasks, 5, Both) \
    X(int, dailyFreeDiamondTasks, 5, Reply) \
    X(float, freeDiamondReward, 10.0f, Reply) \
    X(bool, offerWallEnabled, true, Both) \
    X(bool, spareAdSwitch1, true, Both) \
    X(bool, spareAdSwitch2, true, Both) \
    X(bool, chartboostEnabled, true, Both) \
    X(bool, spareAdSwitch3, true, Both) \
    X(float, bossDeathOfferWallWeight, 0.0f, Both) \
    X(float, bossDeathSpareWeight, 0.0f, Both) \
    X(float, bossDeathAppLovinWeight, 0.0f, Both) \
    X(float, bossDeathChartboostWeight, 1.0f, Both) \
    X(float, bossDeathVideoWeight, 0.0f, Both) \
    X(float, freeCoinOfferWallWeight, 0.0f, Both) \
    X(float, freeCoinSpareWeight, 0.0f, Both) \
    X(float, freeCoinNoAdWeight, 0.0f, Both) \
    X(float, freeCoinChartboostWeight, 1.0f, Both) \
    X(float, freeCoinVideoWeight, 0.0f, Both) \
    X(float, freeDiamondOfferWallWeight, 1.0f, Both) \
    X(float, freeDiamondSpareWeight, 0.0f, Both) \
    X(float, freeDiamondNoAdWeight, 0.0f, Both) \
    X(float, freeDiamondChartboostWeight, 0.0f, Both) \
    X(float, freeDiamondVideoWeight, 0.0f, Both) \
    X(float, extraAdWeight1, 1.0f, Both) \
    X(float, extraAdWeight2, 0.0f, Both) \
    X(float, extraAdWeight3, 0.0f, Both) \
    X(float, extraAdWeight4, 0.0f, Both) \
    X(float, extraAdWeight5, 0.0f, Both) \
    X(float, autoSaveSeconds, 180.0f, Both) \
    X(float, serverCheckMinutes, 30.0f, Both) \
    X(float, spareFloat10, 15.0f, Both) \
    X(float, pirateTokenHours, 4.0f, Both) \
    X(bool, collectNeedsInternet, false, Both) \
    X(float, speedUpMinutesPerDiamond, 1.5f, Both) \
    X(int, spareInt2, 24, Both) \
    X(int, spareInt3, 48, Both) \
    X(bool, unrealisticMode, true, Optional) \
    X(int, bloodLevel, 5, Optional) \
    X(int, spareInt4, 10, Both)
// clang-format on

namespace game {

/// The built-in label of the server's value set and a new record's lastSavedVersion: the running
/// version, so a first start neither migrates nor shows the what's-new panel.
inline constexpr std::string_view kDefaultServerVarsVersion = OrloConst::gameVersion;

}  // namespace game
