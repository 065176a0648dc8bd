/*
 * Looks up an objective's texts and carries out its state changes. The four transitions share
 * MoveTo, and completing or collecting raises its static event only after the new state is set, so
 * listeners already see it.
 */
#include "game/state/ObjectiveInfo.h"

#include "engine/base/EnumInfo.h"
#include "engine/base/Log.h"
#include "game/services/StatsHandler.h"
#include "game/state/GameModel.h"
#include "game/state/LocalizedText.h"

namespace game {

const std::string& ObjectiveInfo::GetObjectiveTitle() const { return LocalizedText(title, GameModel::language); }

const std::string& ObjectiveInfo::GetObjectiveDescription() const {
    return LocalizedText(description, GameModel::language);
}

void ObjectiveInfo::MoveTo(ObjectiveState expected, ObjectiveState next) {
    if (objectiveState != expected) {
        engine::Log::Warning("objective " + std::string(engine::EnumName(objectiveID)) + " goes to " +
                             std::string(engine::EnumName(next)) + " from " +
                             std::string(engine::EnumName(objectiveState)) + ", not from " +
                             std::string(engine::EnumName(expected)));
    }
    objectiveState = next;
}

void ObjectiveInfo::UnlockObjective() { MoveTo(ObjectiveState::Locked, ObjectiveState::Unlocked); }

void ObjectiveInfo::ShowObjective() { MoveTo(ObjectiveState::Unlocked, ObjectiveState::Showing); }

// Nothing here stops a repeat: a second call would raise the event and count the completion again.
// Callers that are not sure of the state go through Objectives::CompleteObjectiveIfShowing.
void ObjectiveInfo::CompleteObjective() {
    MoveTo(ObjectiveState::Showing, ObjectiveState::Completed);
    if (CompletedObjectiveDelegate.HasListeners()) CompletedObjectiveDelegate.Invoke(objectiveID);
    if (GameModel* model = GameModel::instance.Get()) model->playerInfo().objectivesCompleted += 1;
    engine::Log::Info("objective completed: " + std::string(engine::EnumName(objectiveID)));
    StatsHandler::LogFlurryCompleteObjective(objectiveID);
}

// Changes the state and tells listeners but pays nothing; Objectives::CollectObjectiveReward adds
// the currencies.
void ObjectiveInfo::CollectObjectiveReward() {
    MoveTo(ObjectiveState::Completed, ObjectiveState::Collected);
    if (CollectedObjectiveDelegate.HasListeners()) CollectedObjectiveDelegate.Invoke(objectiveID);
}

}  // namespace game
