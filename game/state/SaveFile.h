#pragma once
// The one persistent record of the game: profile, catalogue progress, stage values, options,
// statistics and the last known server values. The constructor is the new-game state. Each
// save copies the live state in and writes the whole record into one slot file.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/base/DateTime.h"
#include "engine/base/TimeSpan.h"
#include "engine/save/SaveObject.h"
#include "game/state/ServerVarsFields.h"

namespace game {

struct SaveFileReadResult;

class SaveFile {
public:
    /// Stages 0 to 11 each keep this many saved integers.
    static constexpr int stageSavedVarCount = 30;
    static constexpr int stageSavedVarStages = 12;
    static constexpr int fastAssembleSlotCount = 6;
    static constexpr int chestGameTemplateCount = 4;
    static constexpr int chestGameContinueCount = 8;
    /// The class and library names written into every slot file.
    static constexpr const char* className = "Brakkel.SaveFile";
    static constexpr const char* libraryName = "Brakkel, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";
    static constexpr const char* defaultCustomBossName = "Photo Boss";

    /// The new-game record.
    SaveFile();

    std::string customBossName = defaultCustomBossName;
    std::vector<bool> weaponIsNew;
    std::string OrloID;
    std::string playerName;
    std::vector<int> bossDieCount;
    std::string lastSavedVersion{kDefaultServerVarsVersion};
    std::string deviceID;
    std::string pushNotificationToken;
    std::vector<int> freeCoinTaskLeft;
    std::string installedVersion;
    std::vector<int> weaponLevel;  // WeaponLevel values
    std::vector<engine::DateTime> weaponAssembleStartTime;
    std::vector<int> bossPurchaseState;  // BossPurchaseState values
    std::vector<int> stageState;         // StageState values
    std::vector<engine::DateTime> stageConstructionStartTime;
    std::vector<int> stageSavedVars[stageSavedVarStages];
    std::vector<int> weaponPartCount;
    std::vector<bool> weaponPartFound;
    std::vector<int> objectiveState;  // ObjectiveState values
    std::vector<int> objectiveIDs;    // ObjectiveID values
    std::vector<int> objectiveProgress;
    std::vector<int> narratorMessageIDs;
    std::vector<int> narratorMessageShownCount;
    std::string serverVarsVersion{kDefaultServerVarsVersion};
    std::vector<int> fastAssembleWeaponIDs;
    std::vector<int> chestGameTemplateDiamondSpending;
    std::vector<int> chestGameTemplatePlay;
    std::vector<float> diamondsSpentChestGameContinue;
    std::vector<float> coinsEarntType;
    std::vector<float> diamondsEarntType;
    std::vector<float> heartsEarntType;
    int tarvickPromptCount = 0;
    bool customBossEnabled = false;
    int customBossCostume = 0;
    bool offerSaveImport = true;
    int inGameFreeRewardShowCount = 0;
    int inGameFreeRewardIgnoreCount = 0;
    int inGameRewardAmount = 250;
    int objectiveExMarkCount = 0;
    bool isLowHealingRate = true;
    int language = 0;
    float gameVolume = 1.0f;
    float bossVoiceVolume = 0.25f;
    bool bossTalkBubbleIsOn = true;
    engine::TimeSpan deviceTimeOffset{};
    float xp = 0.0f;
    int level = 1;
    float coins = 2000.0f;
    float diamonds = 0.0f;
    bool workshopUnlocked = false;
    int revives = 8;
    int saveCount = 0;
    bool showRatePrompt = false;
    int totalKillCount = 0;
    int lastSelectedWeapon = -1;
    engine::TimeSpan totalGameTime{};
    int pirateTokens = 1;
    int freePirateContinueLeft = 1;
    engine::DateTime lastPromotionCollectedDateTime = engine::DateTime::MinValue;
    float dropItemTimer = 600.0f;
    int dropItemKillCounter = 3;
    int lastSelectedStage = 1;
    bool lastSelectedMap = false;
    int lastSelectedBoss = 0;
    engine::DateTime lastConnectToOrloServerTime = engine::DateTime::MinValue;
    engine::DateTime lastStatsSubmissionTime = engine::DateTime::MinValue;
    engine::DateTime lastSavedDateTime = engine::DateTime::MinValue;
    int tapJoyComShownCount = 3;
    int currentFreeCoinsTaskType = 0;
    bool needToRewardFreeCoinTaskOnStartUp = false;
    int freeDiamondsTaskLeft = 5;
    bool needToRewardFreeDiamondTaskOnStartUp = false;
    engine::DateTime lastDailyRewardReceivedTime = engine::DateTime::MinValue;
    engine::DateTime freePirateTokenUsedTime = engine::DateTime::MinValue;
    bool isPirateTokenTimeRunning = false;
    engine::DateTime installedDateTime = engine::DateTime::MinValue;
    bool isFirstDayPlaying = true;
    int stagesUnlocked = 0;
    int objectivesCompleted = 0;
    int totalWeaponsBought = 0;
    int totalWeaponsUpgraded = 0;
    int totalWeaponPartCollected = 0;
    int totalAssembleWeaponCount = 0;
    int coinWeaponsBought = 0;
    int uniqueWeaponsBought = 0;
    int coinWeaponsUpgraded = 0;
    int uniqueWeaponsUpgraded = 0;
    int weaponsSpedUp = 0;
    float coinsSpentCoinWeaponUpgrade = 0.0f;
    float coinsSpentUniqueWeaponUpgrade = 0.0f;
#define BRAKKEL_SAVE_MIRROR_MEMBER(type, name, value, travel) type name = value;
    BRAKKEL_SERVER_MIRROR_FIELDS(BRAKKEL_SAVE_MIRROR_MEMBER)
#undef BRAKKEL_SAVE_MIRROR_MEMBER
    float diamondsSpentTotal = 0.0f;
    float diamondsSpentWeaponPartsCommon = 0.0f;
    float diamondsSpentWeaponPartsUnique = 0.0f;
    float diamondsSpentWeaponAssembleSpeedUp = 0.0f;
    float diamondsSpentStageBuy = 0.0f;
    float diamondsSpentStageSpeedUp = 0.0f;
    float diamondsSpentRevive = 0.0f;
    float diamondsSpentChestGamePlay = 0.0f;
    float diamondsSpentBossBuy = 0.0f;
    float totalCoinsEarnt = 0.0f;
    float totalDiamondsEarnt = 0.0f;
    float totalHeartsEarnt = 0.0f;

    /// The record as a save document, members in declaration order.
    engine::SaveObject ToSaveObject() const;
    /// The record held by DOC, which must have the layout of a new record's ToSaveObject (the
    /// strict reader guarantees it); arrays keep the lengths they have in DOC.
    static SaveFile FromSaveObject(const engine::SaveObject& doc);

    /// The slot file's bytes.
    std::vector<std::uint8_t> Serialise() const;
    /// The record in BYTES, or an error text (with the byte offset) when they are not a record
    /// of this layout.
    static SaveFileReadResult Deserialise(std::span<const std::uint8_t> bytes);

    /// A labelled line per profile field, statistic and boss kill count, for the log.
    std::string PrintSaveFile() const;

    /// Calls visitor(name, member) for every member in declaration order; enumeration arrays
    /// go through visitor.Enums(name, typeName, member).
    template <typename Visitor>
    void Visit(Visitor& visitor);
    template <typename Visitor>
    void Visit(Visitor& visitor) const {
        const_cast<SaveFile*>(this)->Visit(visitor);  // visitors given a const record only read
    }
};

struct SaveFileReadResult {
    std::optional<SaveFile> record;
    std::string error;
};

}  // namespace game

#include "game/state/SaveFileFields.inl"
