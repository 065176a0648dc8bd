#pragma once
// The catalogues read from the data tables at start-up, each record merged with the player's
// progress from the save record while it is built.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/state/BossInfo.h"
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

    std::map<WeaponID, std::unique_ptr<WeaponInfo>> weaponInfoDict;
    std::vector<std::vector<WeaponInfo*>> weaponListByCategory;
    std::vector<WeaponInfo*> assemblingWeapons;
    std::vector<int> weaponPartNeedCount;
    std::map<WeaponPartID, std::unique_ptr<WeaponPartInfo>> weaponPartInfoDict;
    std::map<StageID, std::unique_ptr<StageInfo>> stageInfoDict;
    std::vector<StageInfo*> constructingStages;
    std::map<BossID, std::unique_ptr<BossInfo>> bossInfoDict;
    std::vector<BossInfo*> bossInfoList;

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

    /// Null for a missing record (logged, except for the ids that never have a row).
    WeaponInfo* GetWeaponInfo(WeaponID id) const;
    WeaponPartInfo* GetWeaponPartInfo(WeaponPartID id) const;
    StageInfo* GetStageInfo(StageID id) const;
    BossInfo* GetBossInfo(BossID id) const;

    /// Stores the live catalogue state into RECORD (weapons, bosses, stages, parts).
    void WriteTo(SaveFile& record) const;

    bool Empty() const { return weaponInfoDict.empty() && stageInfoDict.empty() && bossInfoDict.empty(); }
};

}  // namespace game
