/*
 * Turns the game's reports into two kinds of record: sums in the model's save file, and analytics
 * events. The Increment calls look up the live save record each time and do nothing when there is
 * no model. The LogFlurry calls note the report in a short in-memory list through Record and,
 * where a name or milestone allows, send an event through LogEvent. Timed events are closed by
 * name alone, so the start and end calls must build the same string.
 */
#include "game/services/StatsHandler.h"

#include <algorithm>
#include <array>

#include "engine/base/EnumInfo.h"
#include "engine/base/Log.h"
#include "engine/services/Services.h"
#include "game/state/GameModel.h"

namespace game {
namespace {

// Matched by equality, not as thresholds: 15 minutes is a milestone, 16 is not.
constexpr std::array kPlayTimeMilestones{3, 5, 10, 15, 30, 45, 60, 90, 120, 180};
constexpr std::array kKillMilestones{1, 2, 3, 4, 5, 6, 8, 10, 15, 30, 45, 60, 80, 100, 150, 250, 500, 750, 1000, 5000};

// Adds to one slot of a table and drops an index outside it, so a save record with a shorter table
// is left unharmed and never grown. T is deduced from both the table and the amount, so their
// types must agree exactly.
template <typename T>
void AddAt(std::vector<T>& values, int index, T amount) {
    if (index >= 0 && static_cast<std::size_t>(index) < values.size()) values[static_cast<std::size_t>(index)] += amount;
}

// The pointer leads into the model itself, so fetch it anew for each count and don't keep it
// beyond the model's life.
SaveFile* LiveRecord() {
    GameModel* model = GameModel::instance.Get();
    return model != nullptr ? &model->saveFile : nullptr;
}

// Shared by coins, diamonds and hearts: the member pointers choose the per-type table and the
// total to raise.
void CountEarned(std::vector<float> SaveFile::*byType, float SaveFile::*total, IncomeType type, float amount) {
    SaveFile* record = LiveRecord();
    if (record == nullptr) return;
    AddAt(record->*byType, engine::ToInt(type), amount);
    // Income type 0 is counted in its table slot but left out of the total. For example, 5 of type
    // 0 and 3 of type 1 raise the total by 3. A type beyond the table's length still raises the
    // total.
    if (type != static_cast<IncomeType>(0)) record->*total += amount;
}

void AddSpent(float SaveFile::*field, float diamonds) {
    if (SaveFile* record = LiveRecord()) record->*field += diamonds;
}

}  // namespace

// The player's figures are read at the moment of sending. Without a model the event still goes
// out, with no parameters.
void StatsHandler::LogEvent(const std::string& name, bool timed) {
    engine::AnalyticsParameters parameters;
    if (const GameModel* model = GameModel::instance.Get()) {
        const PlayerInfo& p = model->playerInfo();
        parameters = {{"level", std::to_string(p.level)},
                      {"weaponsBought", std::to_string(p.totalWeaponsBought)},
                      {"stagesUnlocked", std::to_string(p.stagesUnlocked)},
                      {"kills", std::to_string(p.totalKillCount)}};
    }
    engine::Services::Analytics().LogEvent(name, parameters, timed);
}

void StatsHandler::LogFlurryWeaponSelected(WeaponID weapon) {
    Record("WeaponSelected", engine::ToInt(weapon));
    // A weapon value with no enum name is noted in the list but starts no timed event; the
    // deselect call makes the same test, so starts and ends stay paired.
    if (!engine::EnumName(weapon).empty()) LogEvent(kWeaponPrefix + std::string(engine::EnumName(weapon)), true);
}

void StatsHandler::LogFlurryWeaponDeselected(WeaponID weapon) {
    Record("WeaponDeselected", engine::ToInt(weapon));
    if (engine::EnumName(weapon).empty()) return;
    engine::Services::Analytics().EndTimedEvent(kWeaponPrefix + std::string(engine::EnumName(weapon)));
}

void StatsHandler::LogFlurryPlayTime(int minutes) {
    Record("PlayTime", minutes);
    if (std::find(kPlayTimeMilestones.begin(), kPlayTimeMilestones.end(), minutes) == kPlayTimeMilestones.end()) return;
    engine::Preferences& prefs = engine::Services::Prefs();
    // The stored maximum keeps a milestone from being sent twice, also across runs: with 10
    // stored, a report of 5 or 10 stops here and 15 goes on. The lookup above comes first so that
    // the frequent non-milestone reports never touch the preferences.
    if (minutes <= prefs.GetInt(kMaxPlayTimeKey, 0)) return;
    prefs.SetInt(kMaxPlayTimeKey, minutes);
    prefs.Save();  // at once: a milestone must not be sent again after a crash
    LogEvent(kPlayTimePrefix + std::to_string(minutes), false);
}

void StatsHandler::LogFlurryLevelUp(int level) {
    // Level events form a chain: reaching level 5 ends "Level_4" and starts "Level_5". The name is
    // built from LEVEL - 1, so levels must be reported one by one for each start to find its end.
    engine::Services::Analytics().EndTimedEvent(kLevelPrefix + std::to_string(level - 1));
    Record("Level", level);
    LogEvent(kLevelPrefix + std::to_string(level), true);
}

void StatsHandler::LogFlurryKillCount(int kills) {
    // Only exact totals pass: 7 stops here, 8 sends "Kills_8". Nothing is remembered, so reporting
    // the same milestone total again sends it again.
    if (std::find(kKillMilestones.begin(), kKillMilestones.end(), kills) == kKillMilestones.end()) return;
    Record("Kills", kills);
    LogEvent(kKillPrefix + std::to_string(kills), false);
}

void StatsHandler::LogFlurryUnlockStage(StageID stage) {
    Record("Stage", engine::ToInt(stage));
    LogEvent(kStagePrefix + std::string(engine::EnumName(stage)), false);
}

void StatsHandler::LogFlurryCompleteObjective(ObjectiveID objective) {
    Record("Objective", engine::ToInt(objective));
    LogEvent(kObjectivePrefix + std::string(engine::EnumName(objective)), false);
}

void StatsHandler::IncrementCoinsEarnt(IncomeType type, float amount) {
    CountEarned(&SaveFile::coinsEarntType, &SaveFile::totalCoinsEarnt, type, amount);
}

void StatsHandler::IncrementDiamondsEarnt(IncomeType type, float amount) {
    CountEarned(&SaveFile::diamondsEarntType, &SaveFile::totalDiamondsEarnt, type, amount);
}

void StatsHandler::IncrementHeartsEarnt(IncomeType type, float amount) {
    CountEarned(&SaveFile::heartsEarntType, &SaveFile::totalHeartsEarnt, type, amount);
}

void StatsHandler::IncrementChestGameTemplatePlay(int templateIndex) {
    if (SaveFile* record = LiveRecord()) AddAt(record->chestGameTemplatePlay, templateIndex, 1);
}

void StatsHandler::IncrementChestGameTemplateDiamondSpending(int templateIndex, int diamonds) {
    if (SaveFile* record = LiveRecord()) AddAt(record->chestGameTemplateDiamondSpending, templateIndex, diamonds);
}

void StatsHandler::IncrementDiamondSpentChestGameContinue(float diamonds, int n) {
    if (SaveFile* record = LiveRecord()) AddAt(record->diamondsSpentChestGameContinue, n, diamonds);
}

void StatsHandler::IncrementDiamondSpentRevive(float diamonds) { AddSpent(&SaveFile::diamondsSpentRevive, diamonds); }
void StatsHandler::IncrementDiamondSpentStageBuy(float diamonds) { AddSpent(&SaveFile::diamondsSpentStageBuy, diamonds); }
void StatsHandler::IncrementDiamondSpentStageSpeedUp(float diamonds) {
    AddSpent(&SaveFile::diamondsSpentStageSpeedUp, diamonds);
}
void StatsHandler::IncrementDiamondSpentChestGamePlay(float diamonds) {
    AddSpent(&SaveFile::diamondsSpentChestGamePlay, diamonds);
}

void StatsHandler::Record(const char* name, int value) {
    // Making room before adding keeps the list at kKeptEvents or fewer, with the oldest entry at
    // the front being the one dropped.
    if (events_.size() >= kKeptEvents) events_.erase(events_.begin());
    events_.push_back({name, value});
    engine::Log::Debug(std::string("Analytics: ") + name + " " + std::to_string(value));
}

}  // namespace game
