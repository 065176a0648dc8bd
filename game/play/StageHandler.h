#pragma once
// Owns the one spawned stage: destroys the old stage object, instantiates the new stage's
// prefab by its StageID name, stamps its id and announces the change.
#include <string_view>
#include "engine/base/Vector3.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/state/StageID.h"

namespace engine {
class GameObject;
}

namespace game {

class StageScript;

class StageHandler : public engine::Behaviour {
    BRAKKEL_COMPONENT(StageHandler, engine::Behaviour)
public:
    /// Stage prefabs are "<prefix><StageID name>"; the instance is named "<instance prefix><name>".
    static constexpr std::string_view kPrefabPrefix = "prefabs/stages/Play_";
    static constexpr std::string_view kInstancePrefix = "Stage_";

    /// Raised after every stage spawn with the new stage's id.
    inline static engine::Event<StageID> StageChangedDelegate;

    engine::Ref<StageScript> currentStage;

    static void Reflect(engine::TypeBuilder<StageHandler>&) {}

    void SelectStage(StageID stage);
    void SpawnStage(StageID stage);
    /// Instantiates an already loaded stage prefab as the new stage (the bundle path).
    void LoadStageFromPrefab(engine::GameObject* prefab, StageID stage);
    void ResetStage();
    void LoadDefaultStage();
    void RemoveCurrentStage();
    int GetCurrentStageID() const;
    StageScript* GetCurrentStage() const { return currentStage.Get(); }
    bool IsBackWall(const engine::Vector3& point) const;
};

}  // namespace game
