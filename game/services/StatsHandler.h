#pragma once
// The player's spending and earning statistics (kept in the game model's save record, uploaded
// by the server client) and the analytics events of the player's milestones. Events go to the
// installed analytics service with the player's level, weapons bought, stages unlocked and
// kills; the latest are also kept here so the game's calls can be checked.

#include <cstddef>
#include <string>
#include <vector>

#include "game/state/IncomeType.h"
#include "game/state/ObjectiveID.h"
#include "game/state/StageID.h"
#include "game/state/WeaponID.h"

namespace game {

class StatsHandler {
public:
    struct Event {
        std::string name;  ///< "WeaponSelected", "WeaponDeselected", "PlayTime", "Level", "Kills", ...
        int value = 0;     ///< the weapon, stage or objective id, the level, minutes or kills
        bool operator==(const Event&) const = default;
    };

    // Analytics event names (a prefix followed by the value).
    static constexpr const char* kWeaponPrefix = "Weapon_";
    static constexpr const char* kLevelPrefix = "Level_";
    static constexpr const char* kStagePrefix = "Stage_";
    static constexpr const char* kObjectivePrefix = "Objective_";
    static constexpr const char* kPlayTimePrefix = "PlayTime_";
    static constexpr const char* kKillPrefix = "Kills_";
    /// Where the highest play-time milestone logged is kept between runs.
    static constexpr const char* kMaxPlayTimeKey = "stats.maxPlayTimeLogged";

    /// Start and end of the timed event of the weapon in hand.
    static void LogFlurryWeaponSelected(WeaponID weapon);
    static void LogFlurryWeaponDeselected(WeaponID weapon);
    /// The total play time in whole minutes; logged at its milestones only, each once ever.
    static void LogFlurryPlayTime(int minutes);
    /// Ends the previous level's timed event and starts the new one's.
    static void LogFlurryLevelUp(int level);
    /// The total knock-outs; logged at its milestones.
    static void LogFlurryKillCount(int kills);
    static void LogFlurryUnlockStage(StageID stage);
    static void LogFlurryCompleteObjective(ObjectiveID objective);

    // Counting, into the game model's record (nothing without a model).
    static void IncrementCoinsEarnt(IncomeType type, float amount);
    static void IncrementDiamondsEarnt(IncomeType type, float amount);
    static void IncrementHeartsEarnt(IncomeType type, float amount);
    static void IncrementChestGameTemplatePlay(int templateIndex);
    static void IncrementChestGameTemplateDiamondSpending(int templateIndex, int diamonds);
    /// An N at or beyond the table's length is ignored.
    static void IncrementDiamondSpentChestGameContinue(float diamonds, int n);
    static void IncrementDiamondSpentRevive(float diamonds);
    static void IncrementDiamondSpentStageBuy(float diamonds);
    static void IncrementDiamondSpentStageSpeedUp(float diamonds);
    static void IncrementDiamondSpentChestGamePlay(float diamonds);

    /// The latest calls (at most kKeptEvents), oldest first: every call, also those that send no
    /// analytics event (play time is reported every second).
    static const std::vector<Event>& Events() { return events_; }
    static void ClearEvents() { events_.clear(); }

    static constexpr std::size_t kKeptEvents = 256;

private:
    static void Record(const char* name, int value);
    static void LogEvent(const std::string& name, bool timed);
    inline static std::vector<Event> events_;
};

}  // namespace game
