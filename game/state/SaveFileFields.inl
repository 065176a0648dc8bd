#pragma once
// The record's members in declaration order (the order of the slot file).

namespace game {

template <typename Visitor>
void SaveFile::Visit(Visitor& visitor) {
    visitor("customBossName", customBossName);
    visitor("weaponIsNew", weaponIsNew);
    visitor("OrloID", OrloID);
    visitor("playerName", playerName);
    visitor("bossDieCount", bossDieCount);
    visitor("lastSavedVersion", lastSavedVersion);
    visitor("deviceID", deviceID);
    visitor("pushNotificationToken", pushNotificationToken);
    visitor("freeCoinTaskLeft", freeCoinTaskLeft);
    visitor("installedVersion", installedVersion);
    visitor.Enums("weaponLevel", "Brakkel.WeaponLevel", weaponLevel);
    visitor("weaponAssembleStartTime", weaponAssembleStartTime);
    visitor.Enums("bossPurchaseState", "Brakkel.BossPurchaseState", bossPurchaseState);
    visitor.Enums("stageState", "Brakkel.StageState", stageState);
    visitor("stageConstructionStartTime", stageConstructionStartTime);
    visitor("stageSavedVars0", stageSavedVars[0]);
    visitor("stageSavedVars1", stageSavedVars[1]);
    visitor("stageSavedVars2", stageSavedVars[2]);
    visitor("stageSavedVars3", stageSavedVars[3]);
    visitor("stageSavedVars4", stageSavedVars[4]);
    visitor("stageSavedVars5", stageSavedVars[5]);
    visitor("stageSavedVars6", stageSavedVars[6]);
    visitor("stageSavedVars7", stageSavedVars[7]);
    visitor("stageSavedVars8", stageSavedVars[8]);
    visitor("stageSavedVars9", stageSavedVars[9]);
    visitor("stageSavedVars10", stageSavedVars[10]);
    visitor("stageSavedVars11", stageSavedVars[11]);
    visitor("weaponPartCount", weaponPartCount);
    visitor("weaponPartFound", weaponPartFound);
    visitor.Enums("objectiveState", "Brakkel.ObjectiveState", objectiveState);
    visitor.Enums("objectiveIDs", "Brakkel.ObjectiveID", objectiveIDs);
    visitor("objectiveProgress", objectiveProgress);
    visitor("narratorMessageIDs", narratorMessageIDs);
    visitor("narratorMessageShownCount", narratorMessageShownCount);
    visitor("serverVarsVersion", serverVarsVersion);
    visitor("fastAssembleWeaponIDs", fastAssembleWeaponIDs);
    visitor("chestGameTemplateDiamondSpending", chestGameTemplateDiamondSpending);
    visitor("chestGameTemplatePlay", chestGameTemplatePlay);
    visitor("diamondsSpentChestGameContinue", diamondsSpentChestGameContinue);
    visitor("coinsEarntType", coinsEarntType);
    visitor("diamondsEarntType", diamondsEarntType);
    visitor("heartsEarntType", heartsEarntType);
    visitor("tarvickPromptCount", tarvickPromptCount);
    visitor("customBossEnabled", customBossEnabled);
    visitor("customBossCostume", customBossCostume);
    visitor("offerSaveImport", offerSaveImport);
    visitor("inGameFreeRewardShowCount", inGameFreeRewardShowCount);
    visitor("inGameFreeRewardIgnoreCount", inGameFreeRewardIgnoreCount);
    visitor("inGameRewardAmount", inGameRewardAmount);
    visitor("objectiveExMarkCount", objectiveExMarkCount);
    visitor("isLowHealingRate", isLowHealingRate);
    visitor("language", language);
    visitor("gameVolume", gameVolume);
    visitor("bossVoiceVolume", bossVoiceVolume);
    visitor("bossTalkBubbleIsOn", bossTalkBubbleIsOn);
    visitor("deviceTimeOffset", deviceTimeOffset);
    visitor("xp", xp);
    visitor("level", level);
    visitor("coins", coins);
    visitor("diamonds", diamonds);
    visitor("workshopUnlocked", workshopUnlocked);
    visitor("revives", revives);
    visitor("saveCount", saveCount);
    visitor("showRatePrompt", showRatePrompt);
    visitor("totalKillCount", totalKillCount);
    visitor("lastSelectedWeapon", lastSelectedWeapon);
    visitor("totalGameTime", totalGameTime);
    visitor("pirateTokens", pirateTokens);
    visitor("freePirateContinueLeft", freePirateContinueLeft);
    visitor("lastPromotionCollectedDateTime", lastPromotionCollectedDateTime);
    visitor("dropItemTimer", dropItemTimer);
    visitor("dropItemKillCounter", dropItemKillCounter);
    visitor("lastSelectedStage", lastSelectedStage);
    visitor("lastSelectedMap", lastSelectedMap);
    visitor("lastSelectedBoss", lastSelectedBoss);
    visitor("lastConnectToOrloServerTime", lastConnectToOrloServerTime);
    visitor("lastStatsSubmissionTime", lastStatsSubmissionTime);
    visitor("lastSavedDateTime", lastSavedDateTime);
    visitor("tapJoyComShownCount", tapJoyComShownCount);
    visitor("currentFreeCoinsTaskType", currentFreeCoinsTaskType);
    visitor("needToRewardFreeCoinTaskOnStartUp", needToRewardFreeCoinTaskOnStartUp);
    visitor("freeDiamondsTaskLeft", freeDiamondsTaskLeft);
    visitor("needToRewardFreeDiamondTaskOnStartUp", needToRewardFreeDiamondTaskOnStartUp);
    visitor("lastDailyRewardReceivedTime", lastDailyRewardReceivedTime);
    visitor("freePirateTokenUsedTime", freePirateTokenUsedTime);
    visitor("isPirateTokenTimeRunning", isPirateTokenTimeRunning);
    visitor("installedDateTime", installedDateTime);
    visitor("isFirstDayPlaying", isFirstDayPlaying);
    visitor("stagesUnlocked", stagesUnlocked);
    visitor("objectivesCompleted", objectivesCompleted);
    visitor("totalWeaponsBought", totalWeaponsBought);
    visitor("totalWeaponsUpgraded", totalWeaponsUpgraded);
    visitor("totalWeaponPartCollected", totalWeaponPartCollected);
    visitor("totalAssembleWeaponCount", totalAssembleWeaponCount);
    visitor("coinWeaponsBought", coinWeaponsBought);
    visitor("uniqueWeaponsBought", uniqueWeaponsBought);
    visitor("coinWeaponsUpgraded", coinWeaponsUpgraded);
    visitor("uniqueWeaponsUpgraded", uniqueWeaponsUpgraded);
    visitor("weaponsSpedUp", weaponsSpedUp);
    visitor("coinsSpentCoinWeaponUpgrade", coinsSpentCoinWeaponUpgrade);
    visitor("coinsSpentUniqueWeaponUpgrade", coinsSpentUniqueWeaponUpgrade);
#define BRAKKEL_SAVE_MIRROR_VISIT(type, name, value, travel) visitor(#name, name);
    BRAKKEL_SERVER_MIRROR_FIELDS(BRAKKEL_SAVE_MIRROR_VISIT)
#undef BRAKKEL_SAVE_MIRROR_VISIT
    visitor("diamondsSpentTotal", diamondsSpentTotal);
    visitor("diamondsSpentWeaponPartsCommon", diamondsSpentWeaponPartsCommon);
    visitor("diamondsSpentWeaponPartsUnique", diamondsSpentWeaponPartsUnique);
    visitor("diamondsSpentWeaponAssembleSpeedUp", diamondsSpentWeaponAssembleSpeedUp);
    visitor("diamondsSpentStageBuy", diamondsSpentStageBuy);
    visitor("diamondsSpentStageSpeedUp", diamondsSpentStageSpeedUp);
    visitor("diamondsSpentRevive", diamondsSpentRevive);
    visitor("diamondsSpentChestGamePlay", diamondsSpentChestGamePlay);
    visitor("diamondsSpentBossBuy", diamondsSpentBossBuy);
    visitor("totalCoinsEarnt", totalCoinsEarnt);
    visitor("totalDiamondsEarnt", totalDiamondsEarnt);
    visitor("totalHeartsEarnt", totalHeartsEarnt);
}

}  // namespace game
