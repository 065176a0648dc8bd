/*
 * Swaps the stage on show. SpawnStage drops the old stage first, then either asks PlayScene for a
 * bundled one or loads a prefab by name; LoadStageFromPrefab makes the instance, stores it in
 * currentStage and raises StageChangedDelegate. When a prefab load fails, currentStage stays empty
 * and no event is raised.
 */
#include "game/play/StageHandler.h"

#include <string>

#include "engine/base/EnumInfo.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "game/play/PlayScene.h"
#include "game/play/StageScript.h"

namespace game {

void StageHandler::SelectStage(StageID stage) {
    if (currentStage && currentStage->stageID == stage) {
        engine::Log::Info("Stage already shown: " + std::string(engine::EnumName(stage)));
        return;
    }
    SpawnStage(stage);
}

void StageHandler::SpawnStage(StageID stage) {
    RemoveCurrentStage();
    engine::Resources::UnloadUnusedAssets();
    if (PlayScene* scene = PlayScene::instance.Get(); scene != nullptr && scene->IsStageBundled(stage)) {
        if (scene->IsStageLoadable(stage)) {
            scene->RequestStageFromBundle(stage);
        } else {
            SpawnStage(StageID::Classroom);
        }
        return;
    }
    const std::string name(engine::EnumName(stage));
    // StageID::Classroom, for example, loads "prefabs/stages/Play_Classroom".
    engine::GameObject* prefab = engine::Resources::LoadPrefab(std::string(kPrefabPrefix) + name);
    if (prefab == nullptr) {
        engine::Log::Error("No stage prefab for " + name);
        return;
    }
    LoadStageFromPrefab(prefab, stage);
}

// Does not remove an earlier stage itself; it relies on SpawnStage having done that.
void StageHandler::LoadStageFromPrefab(engine::GameObject* prefab, StageID stage) {
    engine::GameObject* made = Instantiate(prefab);
    if (made == nullptr) return;
    made->SetName(std::string(kInstancePrefix) + std::string(engine::EnumName(stage)));
    currentStage = made->GetComponent<StageScript>();
    if (!currentStage) {
        engine::Log::Error("Stage prefab without a StageScript: " + prefab->name());
        Destroy(made);
        return;
    }
    // Stamped before the event, so a listener calling GetCurrentStageID gets the new id.
    currentStage->stageID = stage;
    if (StageChangedDelegate.HasListeners()) StageChangedDelegate.Invoke(stage);
}

void StageHandler::ResetStage() {
    // Goes past SelectStage, which would refuse the stage already shown. The id is passed by
    // value, so it outlives the clearing of currentStage.
    if (currentStage) SpawnStage(currentStage->stageID);
}

void StageHandler::LoadDefaultStage() { SpawnStage(StageID::Classroom); }

void StageHandler::RemoveCurrentStage() {
    if (currentStage) Destroy(&currentStage->gameObject());
    // The destroyed stage must not read as current until the frame's flush frees it.
    currentStage = nullptr;
}

int StageHandler::GetCurrentStageID() const { return currentStage ? engine::ToInt(currentStage->stageID) : -1; }

bool StageHandler::IsBackWall(const engine::Vector3& point) const {
    return currentStage && StageScript::IsBackWall(point);
}

}  // namespace game
