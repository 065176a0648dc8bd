#pragma once
// The objectives' state machine over the objective catalogue: which objectives unlock when
// (start-up, a stage's first visit, a weapon bought, the player's level), which one the
// objectives panel offers next, completion behind the objectives feature level, and the reward
// paid on collection. Held by GameModel as GameModel::objectives.

#include <array>
#include <functional>
#include <optional>
#include <span>

#include "engine/core/Coroutine.h"
#include "engine/core/Event.h"
#include "game/state/ObjectiveID.h"
#include "game/state/ObjectiveState.h"
#include "game/state/WeaponID.h"

namespace game {

class GameModel;
class ObjectiveInfo;

class Objectives {
public:
    /// Unlocked at every start, right after the objective table is read.
    static constexpr std::array<int, 11> initialObjectives{26, 27, 25, 28, 12, 10, 4, 7, 5, 50, 51};
    /// Unlocked by the play scene on the first visit of the stage of that number.
    static constexpr std::array<int, 10> stageObjectives0{1, 2, 29, 30, 3, 8, 31, 20, 67, 52};
    static constexpr std::array<int, 5> stageObjectives7{15, 13, 14, 19, 61};
    static constexpr std::array<int, 3> stageObjectives6{16, 17, 53};
    static constexpr std::array<int, 5> stageObjectives2{22, 23, 24, 33, 34};
    static constexpr std::array<int, 5> stageObjectives4{35, 36, 37, 38, 39};
    static constexpr std::array<int, 6> stageObjectives10{40, 41, 54, 57, 65, 56};

    /// Raised with an objective unlocked by the player's level (or by another objective) that
    /// should pop up by itself; the objectives panel listens.
    inline static engine::Event<ObjectiveID> AutoShowObjectiveDelegate;
    /// Arms the standing boss's bonus slicing round; called when the bonus slicing objective
    /// completes.
    static void ArmBonusSlicing();

    explicit Objectives(GameModel& model) : model_(model) {}
    Objectives(const Objectives&) = delete;
    Objectives& operator=(const Objectives&) = delete;

    /// The kind the last GetNextUnlockedObjective looked at first.
    bool preferStageObjective = true;

    /// The record, or null (a warning for -1, an error for other ids without a record).
    ObjectiveInfo* GetObjectiveInfo(ObjectiveID id) const;
    /// The objective's state, or nothing for an id without a record.
    std::optional<ObjectiveState> GetObjectiveState(ObjectiveID id) const;

    /// Locked to unlocked (a warning when it was not locked).
    void UnlockObjective(ObjectiveID id);
    /// Unlocks every listed objective that is still locked; the others stay as they are.
    void UnlockObjectives(std::span<const int> ids);
    /// Unlocks the objective when it is locked; true when it did.
    bool UnlockObjectiveIfLocked(ObjectiveID id);
    /// Offered in the panel; a reach-level objective the player has already reached completes
    /// at once.
    void ShowObjective(ObjectiveID id);
    /// Refused (a warning) below the objectives feature level.
    void CompleteObjective(ObjectiveID id);
    /// What the props, weapons and boss call: completes the objective only while it is showing.
    /// True when it completed.
    bool CompleteObjectiveIfShowing(ObjectiveID id);
    /// Collects and pays the positive rewards (objective income). A reward already collected is
    /// never paid again.
    void CollectObjectiveReward(ObjectiveID id);

    /// The objective to offer next, or -1: an unlocked one of the preferred kind (stage
    /// objectives 70 % of the time), else of the other kind, else the next locked one unlocked.
    int GetNextUnlockedObjective();
    int UnlockedStageObjective() const;
    int UnlockedWeaponObjective() const;
    int UnlockNextStageObjective();
    int UnlockNextWeaponObjective();
    int GetObjectiveCompletedCount() const { return CountInState(ObjectiveState::Completed); }
    int GetObjectiveCollectedCount() const { return CountInState(ObjectiveState::Collected); }

    /// The reach-level objectives that the player's level unlocks (after each level-up and at
    /// start-up).
    void UnlockLvlObjective();
    /// The reach-level objectives that are showing and reached.
    void CompleteLvlObjective();
    /// Both of the above, 0.1 s after the model starts.
    engine::Coroutine CheckObjectivesSoon();

    /// After a knock-out: the showing knock-out-count objectives count it.
    void CountKnockOut();
    /// After a weapon is bought: the objective tied to that weapon unlocks when it is locked.
    void UnlockObjectiveOfBoughtWeapon(WeaponID weapon);

    /// The objectives badge: 1 after Increment, 0 after Decrement.
    void IncrementObjectiveExMarkCount();
    void DecrementObjectiveExMarkCount();

private:
    int CountInState(ObjectiveState state) const;
    /// The first objective at positions [BEGIN, END) of the table order in state FROM; unlocked
    /// first when UNLOCK.
    int FirstInState(int begin, int end, ObjectiveState from, bool unlock) const;
    int PlayerLevel() const;
    /// Unlocks 78 when it is locked and pops it up.
    void UnlockFaceObjective();
    void RaiseAutoShow(ObjectiveID id) const;

    GameModel& model_;
};

}  // namespace game
