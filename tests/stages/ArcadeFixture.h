#pragma once
// The arcade spawned from its prefab in a headless play scene, with helpers that find its
// machines, pay for a game, put objectives in a state and tap a prop as a finger would.
#include "engine/core/GameObject.h"
#include "engine/tween/TweenSystem.h"
#include "game/play/StageObjectScript.h"
#include "game/play/StageProps.h"
#include "game/stages/arcade/ArcadeKit.h"
#include "game/stages/arcade/ArcadeNames.h"
#include "game/stages/arcade/ArcadeStageScript.h"
#include "game/state/PlayerInfo.h"
#include "tests/stages/StageFixture.h"

namespace game::testing {

class ArcadeFixture : public StageFixture {
protected:
    void SetUp() override {
        StageFixture::SetUp();
        scene_->AddSystem(std::make_unique<engine::TweenSystem>());
        model_->playerInfo().level = 10;
        arcade::tally = {};
        stage_ = dynamic_cast<ArcadeStageScript*>(Spawn(StageID::Arcade));
        ASSERT_TRUE(stage_);
    }

    template <typename T>
    T* Prop() const {
        return stage_ ? stage_->GetComponentInChildren<T>() : nullptr;
    }
    static int Saved(int slot) { return StageProps::SavedValue(arcade::kStage, slot); }
    static void SetSaved(int slot, int value) { StageProps::SetSavedValue(arcade::kStage, slot, value); }
    void SetCoins(float coins) { model_->playerInfo().SetCoins(coins); }
    float Coins() const { return model_->playerInfo().coins; }
    static void Tap(StageObjectScript& prop) {
        const engine::Vector3 at = prop.transform().position();
        prop.TouchAction(&prop.gameObject(), at, at, TouchType::Began);
        prop.TouchAction(&prop.gameObject(), at, at, TouchType::Ended);
    }

    engine::Ref<ArcadeStageScript> stage_;
};

}  // namespace game::testing
