/*
 * Static helpers between stage props and the game model, plus the run's hit counts. Methods that
 * need the model look it up afresh; when there is none, reads give 0 or false and writes do
 * nothing. Both CountHit forms meet in PropName, so copies of a prop share one entry in hits.
 */
#include "game/play/StageProps.h"

#include "engine/base/EnumInfo.h"
#include "engine/core/GameObject.h"
#include "game/state/GameModel.h"

namespace game {

int StageProps::SavedValue(StageID stage, int index) {
    const GameModel* model = GameModel::instance.Get();
    return model != nullptr ? model->GetStageSavedVar(engine::ToInt(stage), index) : 0;
}

void StageProps::SetSavedValue(StageID stage, int index, int value) {
    if (GameModel* model = GameModel::instance.Get()) model->SetStageSavedVar(engine::ToInt(stage), index, value);
}

bool StageProps::IsShowing(int objective) {
    const GameModel* model = GameModel::instance.Get();
    return model != nullptr &&
           model->objectives.GetObjectiveState(static_cast<ObjectiveID>(objective)) == ObjectiveState::Showing;
}

bool StageProps::CompleteIfShowing(int objective) {
    GameModel* model = GameModel::instance.Get();
    return model != nullptr && model->objectives.CompleteObjectiveIfShowing(static_cast<ObjectiveID>(objective));
}

bool StageProps::UnlockIfLocked(int objective) {
    GameModel* model = GameModel::instance.Get();
    return model != nullptr && model->objectives.UnlockObjectiveIfLocked(static_cast<ObjectiveID>(objective));
}

std::string StageProps::PropName(std::string_view objectName) {
    constexpr std::string_view clone = "(Clone)";
    // A loop, since a copy of a copy carries the suffix twice: "Barrel(Clone)(Clone)" becomes
    // "Barrel".
    while (objectName.size() >= clone.size() && objectName.substr(objectName.size() - clone.size()) == clone) {
        objectName.remove_suffix(clone.size());
    }
    return std::string(objectName);
}

void StageProps::CountHit(const engine::GameObject& prop) { CountHit(prop.name()); }

// The map makes a missing entry with 0, so a prop's first hit gives 1.
void StageProps::CountHit(std::string_view name) { ++hits[PropName(name)]; }

}  // namespace game
