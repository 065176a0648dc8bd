#pragma once
// The playground spawned from its prefab in a headless play scene, with helpers that find its
// props, put objectives in a state and touch a prop as a finger would.
#include "engine/core/GameObject.h"
#include "engine/tween/TweenSystem.h"
#include "game/stages/playground/PlaygroundStageScript.h"
#include "tests/stages/StageFixture.h"

namespace game::testing {

class PlaygroundFixture : public StageFixture {
protected:
    void SetUp() override {
        StageFixture::SetUp();
        scene_->AddSystem(std::make_unique<engine::TweenSystem>());  // the props move by tweens
        model_->playerInfo().level = 10;  // past the objectives level
        stage_ = dynamic_cast<PlaygroundStageScript*>(Spawn(StageID::Playground));
        ASSERT_TRUE(stage_);
    }

    template <typename T>
    T* Prop() const {
        return stage_ ? stage_->GetComponentInChildren<T>() : nullptr;
    }
    void Show(ObjectiveID id, ObjectiveState state = ObjectiveState::Showing) {
        if (ObjectiveInfo* info = model_->objectives.GetObjectiveInfo(id)) info->objectiveState = state;
    }
    ObjectiveState State(ObjectiveID id) const { return StateOf(static_cast<int>(id)); }
    bool Completed(ObjectiveID id) const { return State(id) == ObjectiveState::Completed; }
    /// A tap on PROP: a touch that begins and ends in place.
    static void Tap(StageObjectScript& prop) {
        const engine::Vector3 at = prop.transform().position();
        prop.TouchAction(&prop.gameObject(), at, at, TouchType::Began);
        prop.TouchAction(&prop.gameObject(), at, at, TouchType::Ended);
    }

    engine::Ref<PlaygroundStageScript> stage_;
};

}  // namespace game::testing
