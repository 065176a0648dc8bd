#pragma once
// The catalogues read from the data tables at start-up, each record merged with the player's
// progress from the save record while it is built.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/OrderedMap.h"
#include "game/state/BossInfo.h"
#include "game/state/BossTextID.h"
#include "game/state/Language.h"
#include "game/state/NarratorMessageInfo.h"
#include "game/state/ObjectiveInfo.h"
#include "game/state/PowerUpInfo.h"
#include "game/state/RankInfo.h"
#include "game/state/StageInfo.h"
#include "game/state/WeaponInfo.h"
#include "game/state/WeaponPartInfo.h"

namespace game {

class SaveFile;

class Catalogues {
public:
    /// Table resource names (under data/).
    static constexpr std::string_view weaponTable = "tables/weapons";
    static constexpr std::string_view weaponPartTable = "tables/weapon_parts";
    static constexpr std::string_view stageTable = "tables/stages";
    static constexpr std::string_view bossTable = "tables/bosses";
    static constexpr std::string_view rankTable = "tables/ranks";
    static constexpr std::string_view objectiveTable = "tables/objectives";
    static constexpr std::string_view powerUpTable = "tables/power_ups";
    static constexpr std::string_view narratorTable = "tables/narrator_lines";
    static constexpr std::string_view bossTextTable = "tables/boss_lines";

    std::map<WeaponID, std::unique_ptr<WeaponInfo>> weaponInfoDict;
    std::vector<std::vector<WeaponInfo*>> weaponListByCategory;
    std::vector<WeaponInfo*> assemblingWeapons;
    std::vector<int> weaponPartNeedCount;
    std::map<WeaponPartID, std::unique_ptr<WeaponPartInfo>> weaponPartInfoDict;
    std::map<StageID, std::unique_ptr<StageInfo>> stageInfoDict;
    std::vector<StageInfo*> constructingStages;
    std::map<BossID, std::unique_ptr<BossInfo>> bossInfoDict;
    std::vector<BossInfo*> bossInfoList;

    // --- power-ups, objectives, narrator lines, boss lines --------------------------------------
    std::map<PowerUpID, std::unique_ptr<PowerUpInfo>> powerUpInfoDict;
    std::map<ObjectiveID, std::unique_ptr<ObjectiveInfo>> objectiveInfoDict;
    /// One entry per ObjectiveID member: the objective table's ids in table order, then the
    /// members the table left out, in member order. Stage objectives come first; the weapon
    /// objectives start at weaponObjectiveStartIndex (the table's split marker).
    std::vector<int> allObjectiveIDs;
    int weaponObjectiveStartIndex = 0;
    /// In table order: the save stores the shown counts in this order.
    engine::OrderedMap<NarratorMessageID, std::unique_ptr<NarratorMessageInfo>> narratorMessageInfoDict;
    /// Boss lines by GetBossTextKey, in table order.
    std::map<std::string, std::vector<std::string>, std::less<>> bossTextDict;

    /// Each loader takes the table's text (nullopt: missing, logged) and the save record.
    void LoadAllStageInfo(const std::optional<std::string>& table, const SaveFile& record);
    /// Rows only the rated edition sells are skipped unless RATED_EDITION.
    void LoadAllWeaponInfo(const std::optional<std::string>& table, const SaveFile& record, bool ratedEdition);
    /// Runs after the weapons: parts held are taken off the need counts. SELL_RATIO prices sales.
    void LoadAllWeaponPartInfo(const std::optional<std::string>& table, const SaveFile& record, int sellRatio);
    void LoadAllBossInfo(const std::optional<std::string>& table, const SaveFile& record);
    /// The rank table by level (for the profile). A row with a blank rank title keeps the
    /// titles of the row before it.
    static std::map<int, RankInfo> LoadAllRankInfo(const std::optional<std::string>& table);
    /// The objective identifiers in table order (the split marker between stage and weapon
    /// objectives and unknown names left out).
    static std::vector<int> ObjectiveTableIds(const std::optional<std::string>& table);
    /// Power-ups start switched off; nothing of them is saved.
    void LoadAllPowerUpInfo(const std::optional<std::string>& table);
    /// Objectives take their state and progress from the save by id (the first entry of an id
    /// counts); the placeholder objective is always collected.
    void LoadAllObjectiveInfo(const std::optional<std::string>& table, const SaveFile& record);
    /// The first row of a line wins; shown counts come from the save by id.
    void LoadAllNarratorMessageInfo(const std::optional<std::string>& table, const SaveFile& record);
    /// Lines marked for the rated edition are left out unless RATED_EDITION.
    void LoadAllBossText(const std::optional<std::string>& table, bool ratedEdition);

    /// Null for a missing record (logged, except for the ids that never have a row).
    WeaponInfo* GetWeaponInfo(WeaponID id) const;
    WeaponPartInfo* GetWeaponPartInfo(WeaponPartID id) const;
    StageInfo* GetStageInfo(StageID id) const;
    BossInfo* GetBossInfo(BossID id) const;
    PowerUpInfo* GetPowerUpInfo(PowerUpID id) const;
    /// The power-ups switched on, in member order (0, no power-up, left out).
    std::vector<PowerUpID> GetPowerUpActiveList() const;
    /// Null for a missing record: a warning for -1, an error for other ids.
    ObjectiveInfo* GetObjectiveInfo(ObjectiveID id) const;
    /// Null, silently, for an id without a record (the searches skip those).
    ObjectiveInfo* FindObjectiveInfo(int id) const;
    NarratorMessageInfo* GetNarratorMessageInfo(NarratorMessageID id) const;

    /// "StartUp/English": the group's member name, the separator and the language's name.
    static std::string GetBossTextKey(BossTextID id, Language language);
    /// A line of the group drawn uniformly; empty when the group has no line in LANGUAGE.
    std::string GetRandomBossText(BossTextID id, Language language) const;
    /// Line INDEX of the group in LANGUAGE; empty (logged) when there is no such line.
    std::string GetBossText(BossTextID id, int index, Language language) const;

    /// Stores the live catalogue state into RECORD (weapons, bosses, stages, parts, objectives,
    /// narrator lines).
    void WriteTo(SaveFile& record) const;

    bool Empty() const {
        return weaponInfoDict.empty() && stageInfoDict.empty() && bossInfoDict.empty() && objectiveInfoDict.empty() &&
               narratorMessageInfoDict.empty();
    }

private:
    void WriteObjectivesTo(SaveFile& record) const;
    void WriteNarratorLinesTo(SaveFile& record) const;
};

}  // namespace game
