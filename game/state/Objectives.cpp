/*
 * Decides when objectives unlock, pop up, complete and pay out. Level changes, knock-outs and
 * weapon purchases are matched against the tables below, and the matching objectives are moved on
 * through ObjectiveInfo. The objectives themselves live in the model's catalogues, so this class
 * works on shared state and keeps little of its own. Unlocking, showing and completing are
 * separate steps: a pop-up is only announced through AutoShowObjectiveDelegate, and a listener has
 * to do the showing.
 */
#include "game/state/Objectives.h"

#include <algorithm>
#include <string>

#include "engine/base/EnumInfo.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "game/boss/BossScript.h"
#include "game/state/GameModel.h"
#include "game/state/ObjectiveInfo.h"
#include "game/toolkit/OrloConst.h"

namespace game {
namespace {

ObjectiveID Id(int value) { return static_cast<ObjectiveID>(value); }

// Falls back to the number when the enum has no name for the id, so log lines stay readable for
// table ids such as 48.
std::string Name(ObjectiveID id) {
    const std::string_view name = engine::EnumName(id);
    return name.empty() ? std::to_string(static_cast<int>(id)) : std::string(name);
}

/// Knock-out-count objectives and the count each completes at.
constexpr std::pair<int, int> kKnockOutObjectives[] = {{29, 10}, {39, 20}, {41, 30}};

/// Weapons whose purchase unlocks an objective.
constexpr std::pair<int, int> kBoughtWeaponObjectives[] = {{93, 43}, {90, 44}, {34, 45}, {35, 46},
                                                           {48, 47}, {91, 6},  {7, 55},  {41, 62},
                                                           {101, 66}, {102, 69}, {98, 68}, {63, 58}};

/// Reach-level objectives: shown at or above the level, they complete at once.
struct LevelGoal {
    int objective;
    int level;
    // When true, the level must match exactly; a player above it does not complete the goal.
    bool exactly = false;
};
// The same goals are written out in CompleteLvlObjective, so a change here has to be made there
// too.
constexpr LevelGoal kShownLevelGoals[] = {{77, 8}, {76, 15}, {32, 15}, {73, 25}, {74, 35}, {42, 50}, {75, 60, true}};

bool Reached(const LevelGoal& goal, int level) { return goal.exactly ? level == goal.level : level >= goal.level; }

/// Reach-level objectives unlocked (when locked) by the player's level, and whether each pops up.
struct LevelUnlock {
    int level;
    int objective;
    bool autoShow;
};
// Some goals unlock well before they can be met: 32 unlocks at level 10 but completes at 15. The
// second number in each row is an ObjectiveID value.
constexpr LevelUnlock kLevelUnlocks[] = {{8, 49, true},   {10, 32, false}, {12, 71, true},  {13, 76, true},
                                         {20, 73, false}, {30, 74, false}, {40, 42, false}, {50, 75, false}};

constexpr int kCustomBossObjective = 77;
constexpr int kPhotoFaceObjective = 78;
constexpr int kBonusSlicingObjective = 76;

}  // namespace

ObjectiveInfo* Objectives::GetObjectiveInfo(ObjectiveID id) const { return model_.catalogues.GetObjectiveInfo(id); }

// An id missing from the table gives nullopt, which compares unequal to every state, so callers
// can compare without a separate check.
std::optional<ObjectiveState> Objectives::GetObjectiveState(ObjectiveID id) const {
    const ObjectiveInfo* objective = model_.catalogues.FindObjectiveInfo(static_cast<int>(id));
    if (objective == nullptr) return std::nullopt;
    return objective->objectiveState;
}

int Objectives::PlayerLevel() const { return model_.playerInfo().level; }

void Objectives::RaiseAutoShow(ObjectiveID id) const {
    if (AutoShowObjectiveDelegate.HasListeners()) {
        AutoShowObjectiveDelegate.Invoke(id);
    } else {
        engine::Log::Info("objective " + Name(id) + " would pop up; nobody listens");
    }
}

// --- transitions -------------------------------------------------------------------------------

void Objectives::UnlockObjective(ObjectiveID id) {
    if (ObjectiveInfo* objective = GetObjectiveInfo(id)) objective->UnlockObjective();
}

void Objectives::UnlockObjectives(std::span<const int> ids) {
    if (model_.catalogues.objectiveInfoDict.empty()) return;  // no objective table (logged when read)
    for (const int id : ids) UnlockObjectiveIfLocked(Id(id));
}

// True only when this call did the unlocking, which callers use to announce an objective once.
bool Objectives::UnlockObjectiveIfLocked(ObjectiveID id) {
    ObjectiveInfo* objective = GetObjectiveInfo(id);
    if (objective == nullptr || !objective->Is(ObjectiveState::Locked)) return false;
    objective->UnlockObjective();
    return true;
}

void Objectives::ShowObjective(ObjectiveID id) {
    ObjectiveInfo* objective = GetObjectiveInfo(id);
    if (objective == nullptr) return;
    // One already on show (a loaded save's) stays so; its level goal is still checked below.
    if (!objective->Is(ObjectiveState::Showing)) objective->ShowObjective();
    const int level = PlayerLevel();
    // Covers a level reached before the objective was shown: showing 73 at level 30 completes it
    // at once, since 30 >= 25. 75 completes here only at exactly 60.
    for (const LevelGoal& goal : kShownLevelGoals) {
        if (goal.objective != static_cast<int>(id) || !Reached(goal, level)) continue;
        CompleteObjective(id);
        if (goal.objective == kCustomBossObjective) UnlockFaceObjective();
    }
}

// The level gate sits here, so the completions made in this class all pass it. Below that level
// the objective keeps its state.
void Objectives::CompleteObjective(ObjectiveID id) {
    if (PlayerLevel() < OrloConst::objectivesUnlockLevel) {
        engine::Log::Warning("objective " + Name(id) + ": objectives open at level " +
                             std::to_string(OrloConst::objectivesUnlockLevel));
        return;
    }
    if (ObjectiveInfo* objective = GetObjectiveInfo(id)) objective->CompleteObjective();
}

bool Objectives::CompleteObjectiveIfShowing(ObjectiveID id) {
    const ObjectiveInfo* objective = GetObjectiveInfo(id);
    if (objective == nullptr || !objective->Is(ObjectiveState::Showing)) return false;
    CompleteObjective(id);
    // Checked again because CompleteObjective may have refused for the player's level; true means
    // the objective really completed.
    return objective->Is(ObjectiveState::Completed);
}

void Objectives::CollectObjectiveReward(ObjectiveID id) {
    ObjectiveInfo* objective = GetObjectiveInfo(id);
    if (objective == nullptr) return;
    // ObjectiveInfo would only warn and move on, so without this return the reward would be paid a
    // second time.
    if (objective->Is(ObjectiveState::Collected)) {
        engine::Log::Warning("objective " + Name(id) + " is already collected; its reward is not paid again");
        return;
    }
    // The state changes before anything is paid, so a collect call made by a listener or during
    // the payments stops at the check above.
    objective->CollectObjectiveReward();
    if (objective->rewardCoin > 0) model_.AddCoins(static_cast<float>(objective->rewardCoin), IncomeType::Objective);
    if (objective->rewardDiamond > 0) model_.AddDiamonds(static_cast<float>(objective->rewardDiamond), IncomeType::Objective);
    if (objective->rewardHeart > 0) model_.AddHearts(objective->rewardHeart, IncomeType::Objective);
    if (objective->rewardXP > 0) model_.AddXP(static_cast<float>(objective->rewardXP));
}

// --- choosing the next objective ---------------------------------------------------------------

int Objectives::FirstInState(int begin, int end, ObjectiveState from, bool unlock) const {
    const std::vector<int>& order = model_.catalogues.allObjectiveIDs;
    // begin and end are positions in allObjectiveIDs, not ids, and end is exclusive. Both are
    // clamped, so fixed limits built from objectiveIDCount cannot run past a shorter list.
    end = std::min(end, static_cast<int>(order.size()));
    for (int position = std::max(begin, 0); position < end; ++position) {
        const int id = order[static_cast<std::size_t>(position)];
        ObjectiveInfo* objective = model_.catalogues.FindObjectiveInfo(id);
        // Positions whose id has no table entry are passed over, so gaps in the list do no harm.
        if (objective == nullptr || !objective->Is(from)) continue;
        if (unlock) objective->UnlockObjective();
        return id;
    }
    return -1;
}

// Stage objectives fill the list up to weaponObjectiveStartIndex and weapon objectives follow from
// there; the searches below split at the same index.
int Objectives::UnlockedStageObjective() const {
    return FirstInState(0, model_.catalogues.weaponObjectiveStartIndex, ObjectiveState::Unlocked, false);
}

int Objectives::UnlockedWeaponObjective() const {
    return FirstInState(model_.catalogues.weaponObjectiveStartIndex, OrloConst::objectiveIDCount - 2,
                        ObjectiveState::Unlocked, false);
}

// Searches and unlocks in one step, so each successful call uses up one locked objective.
int Objectives::UnlockNextStageObjective() {
    return FirstInState(0, model_.catalogues.weaponObjectiveStartIndex, ObjectiveState::Locked, true);
}

int Objectives::UnlockNextWeaponObjective() {
    return FirstInState(model_.catalogues.weaponObjectiveStartIndex, OrloConst::objectiveIDCount - 1,
                        ObjectiveState::Locked, true);
}

// Picks the group at random, stage objectives for rolls up to 0.7 and weapon objectives above, and
// turns to the other group when the first has none. The choice is kept in preferStageObjective. -1
// means neither group has anything left.
int Objectives::GetNextUnlockedObjective() {
    preferStageObjective = true;
    if (engine::Random::value() > 0.7f) preferStageObjective = false;
    int found = preferStageObjective ? UnlockedStageObjective() : UnlockedWeaponObjective();
    if (found < 0) found = preferStageObjective ? UnlockedWeaponObjective() : UnlockedStageObjective();
    if (found >= 0) return found;
    // Reached only when neither group holds an unlocked objective, so nothing new is unlocked
    // while one is still waiting.
    found = preferStageObjective ? UnlockNextStageObjective() : UnlockNextWeaponObjective();
    if (found < 0) found = preferStageObjective ? UnlockNextWeaponObjective() : UnlockNextStageObjective();
    return found;
}

int Objectives::CountInState(ObjectiveState state) const {
    int count = 0;
    for (const int id : model_.catalogues.allObjectiveIDs) {
        // -1 stands for an empty position in the list and is not looked up.
        const ObjectiveInfo* objective = id == -1 ? nullptr : model_.catalogues.FindObjectiveInfo(id);
        if (objective != nullptr && objective->Is(state)) ++count;
    }
    return count;
}

// --- level, knock-out and purchase triggers ----------------------------------------------------

void Objectives::UnlockFaceObjective() {
    // The pop-up is tied to the unlocking itself, so the several callers cannot announce it twice.
    if (UnlockObjectiveIfLocked(Id(kPhotoFaceObjective))) RaiseAutoShow(Id(kPhotoFaceObjective));
}

void Objectives::UnlockLvlObjective() {
    if (model_.catalogues.objectiveInfoDict.empty()) return;  // no objective table (logged when read)
    const int level = PlayerLevel();
    engine::Log::Info("level objectives: unlocking for level " + std::to_string(level));
    const bool customBoss = model_.serverVars().customBossEnabled;
    if (level >= 5 && customBoss) {
        const std::optional<ObjectiveState> state = GetObjectiveState(Id(kCustomBossObjective));
        // Unlike the table below, this one is announced at each check while it is locked or merely
        // unlocked, and stops once it is showing or further on.
        if (state == ObjectiveState::Locked || state == ObjectiveState::Unlocked) {
            UnlockObjectiveIfLocked(Id(kCustomBossObjective));
            RaiseAutoShow(Id(kCustomBossObjective));
        }
    }
    for (const LevelUnlock& unlock : kLevelUnlocks) {
        // Rows at or below the level are all tried, not just the one that matches, so a player who
        // skips from level 9 to 13 still gets 32, 71 and 76.
        if (level < unlock.level) continue;
        // The unlock has to stay on the left of the &&: with the operands swapped, rows without a
        // pop-up would never be unlocked.
        if (UnlockObjectiveIfLocked(Id(unlock.objective)) && unlock.autoShow) RaiseAutoShow(Id(unlock.objective));
        // The photo face follows 49 at level 8, once 77 is collected.
        if (unlock.objective == 49 && customBoss &&
            GetObjectiveState(Id(kCustomBossObjective)) == ObjectiveState::Collected) {
            UnlockFaceObjective();
        }
    }
}

void Objectives::ArmBonusSlicing() {
    BossScript* boss = BossScript::FirstInScene();
    // Without a boss in the scene nothing is armed, and the objective stays completed all the
    // same.
    if (boss == nullptr) return;
    // The count is set before the delegate is called with the same number, so listeners that read
    // the field agree with the argument.
    boss->fnKillCount = 8;
    boss->CallFNDelegate(8);
    boss->isFNArmed = true;
}

// The counterpart of the check in ShowObjective: it completes goals that were already showing when
// the level was reached. Only showing objectives are touched, so running it again at the same
// level changes nothing more.
void Objectives::CompleteLvlObjective() {
    if (model_.catalogues.objectiveInfoDict.empty()) return;
    const int level = PlayerLevel();
    engine::Log::Info("level objectives: completing for level " + std::to_string(level));
    // The face objective follows only when 77 completed in this very call.
    if (level >= 8 && CompleteObjectiveIfShowing(Id(kCustomBossObjective))) UnlockFaceObjective();
    if (level >= 15) {
        if (CompleteObjectiveIfShowing(Id(kBonusSlicingObjective))) ArmBonusSlicing();
        CompleteObjectiveIfShowing(Id(32));
    }
    if (level >= 25) CompleteObjectiveIfShowing(Id(73));
    if (level >= 35) CompleteObjectiveIfShowing(Id(74));
    if (level >= 50) CompleteObjectiveIfShowing(Id(42));
    if (level == 60) CompleteObjectiveIfShowing(Id(75));
}

engine::Coroutine Objectives::CheckObjectivesSoon() {
    co_await engine::WaitForSeconds(0.1f);
    // Unlocking runs first, so an objective that a pop-up listener shows straight away is seen by
    // the completing pass. Both use members after the wait, so this object must outlive it.
    UnlockLvlObjective();
    CompleteLvlObjective();
}

void Objectives::CountKnockOut() {
    for (const auto& [id, needed] : kKnockOutObjectives) {
        ObjectiveInfo* objective = model_.catalogues.FindObjectiveInfo(id);
        // Knock-outs count only while the objective is showing; earlier ones are not credited.
        if (objective == nullptr || !objective->Is(ObjectiveState::Showing)) continue;
        objective->objectiveCompleteCount += 1;
        engine::Log::Info("objective " + Name(Id(id)) + ": " + std::to_string(objective->objectiveCompleteCount) +
                          " of " + std::to_string(needed) + " knock-outs");
        // At 9 of 10 the next knock-out completes objective 29. Testing with >= lets a count
        // already past the target, as after a completion refused for the level, complete at a
        // later knock-out.
        if (objective->objectiveCompleteCount >= needed) CompleteObjective(Id(id));
    }
}

// Buying weapon 93 unlocks objective 43, for example. The scan does not stop at a match, so one
// weapon may be given several rows, and buying it again has no effect once its objective has left
// the locked state.
void Objectives::UnlockObjectiveOfBoughtWeapon(WeaponID weapon) {
    for (const auto& [bought, objective] : kBoughtWeaponObjectives) {
        if (bought == static_cast<int>(weapon)) UnlockObjectiveIfLocked(Id(objective));
    }
}

// Works as a flag rather than a running count: repeated calls leave it at 1, and a single
// DecrementObjectiveExMarkCount clears it.
void Objectives::IncrementObjectiveExMarkCount() { model_.objectiveExMarkCount = 1; }

void Objectives::DecrementObjectiveExMarkCount() { model_.objectiveExMarkCount = 0; }

}  // namespace game
