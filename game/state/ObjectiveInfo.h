#pragma once
// One objective of the objective table: its texts and rewards merged with the player's progress.
// It moves locked -> unlocked -> showing -> completed -> collected (see Objectives for who moves it).

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "game/state/Language.h"
#include "game/state/ObjectiveID.h"
#include "game/state/ObjectiveState.h"

namespace game {

class ObjectiveInfo {
public:
    /// Raised with the objective's id right after it becomes completed (the HUD listens).
    inline static engine::Event<ObjectiveID> CompletedObjectiveDelegate;
    /// Raised with the objective's id right after its reward is collected.
    inline static engine::Event<ObjectiveID> CollectedObjectiveDelegate;

    /// Title and description, one per language.
    std::vector<std::string> title;
    std::vector<std::string> description;
    ObjectiveID objectiveID{};
    ObjectiveState objectiveState = ObjectiveState::Locked;
    /// Paid when the reward is collected (only positive amounts are paid).
    int rewardCoin = 0;
    int rewardDiamond = 0;
    int rewardHeart = 0;
    int rewardXP = 0;
    /// BossID value of the face shown with the objective; -1 for none.
    int bossFace = -1;
    /// Progress of objectives that count events (knock-outs and the like); saved.
    int objectiveCompleteCount = 0;

    /// Texts in the current language (English when that language has none).
    const std::string& GetObjectiveTitle() const;
    const std::string& GetObjectiveDescription() const;
    bool Is(ObjectiveState state) const { return objectiveState == state; }

    // Transitions. Each warns when the objective is not in the state before it, then moves on
    // anyway (the callers are the ones that know the order).
    void UnlockObjective();
    void ShowObjective();
    /// Also counts the completion in the player profile.
    void CompleteObjective();
    void CollectObjectiveReward();

private:
    void MoveTo(ObjectiveState expected, ObjectiveState next);
};

}  // namespace game
