#pragma once
// The profile's saved fields, each restored from and written back to the save record member
// of the same name: X(type, name).

// clang-format off
#define BRAKKEL_PROFILE_FIELDS(X) \
    X(std::string, OrloID) X(std::string, playerName) X(std::vector<int>, bossDieCount) \
    X(std::string, lastSavedVersion) X(std::string, deviceID) X(std::string, pushNotificationToken) \
    X(std::vector<int>, freeCoinTaskLeft) X(std::string, installedVersion) X(std::string, customBossName) \
    X(int, tarvickPromptCount) X(int, saveCount) X(bool, showRatePrompt) \
    X(int, inGameFreeRewardShowCount) X(int, inGameFreeRewardIgnoreCount) \
    X(engine::TimeSpan, deviceTimeOffset) X(float, xp) X(int, level) X(float, coins) X(float, diamonds) \
    X(int, revives) X(bool, workshopUnlocked) X(int, totalKillCount) X(bool, isLowHealingRate) \
    X(int, lastSelectedStage) X(bool, lastSelectedMap) X(int, lastSelectedBoss) X(int, lastSelectedWeapon) \
    X(engine::TimeSpan, totalGameTime) X(int, pirateTokens) X(int, freePirateContinueLeft) \
    X(engine::DateTime, lastPromotionCollectedDateTime) X(engine::DateTime, lastConnectToOrloServerTime) \
    X(engine::DateTime, lastStatsSubmissionTime) X(engine::DateTime, lastSavedDateTime) \
    X(int, tapJoyComShownCount) X(int, currentFreeCoinsTaskType) X(bool, needToRewardFreeCoinTaskOnStartUp) \
    X(int, freeDiamondsTaskLeft) X(bool, needToRewardFreeDiamondTaskOnStartUp) \
    X(engine::DateTime, lastDailyRewardReceivedTime) X(engine::DateTime, freePirateTokenUsedTime) \
    X(bool, isPirateTokenTimeRunning) X(engine::DateTime, installedDateTime) X(bool, isFirstDayPlaying) \
    X(int, stagesUnlocked) X(int, objectivesCompleted) X(int, totalWeaponsBought) X(int, totalWeaponsUpgraded) \
    X(int, totalWeaponPartCollected) X(int, totalAssembleWeaponCount) X(int, coinWeaponsBought) \
    X(int, uniqueWeaponsBought) X(int, coinWeaponsUpgraded) X(int, uniqueWeaponsUpgraded) X(int, weaponsSpedUp) \
    X(float, coinsSpentCoinWeaponUpgrade) X(float, coinsSpentUniqueWeaponUpgrade) \
    X(float, dropItemTimer) X(int, dropItemKillCounter) X(int, customBossCostume)
// clang-format on
