#pragma once
// The play fixture with a stage spawned from its prefab on a chosen screen layout, and helpers
// that put an objective on show and read its state.
#include "engine/render/Display.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderWorld.h"
#include "game/state/GameModel.h"
#include "game/state/ObjectiveInfo.h"
#include "tests/play/PlayFixture.h"

namespace game::testing {

class StageFixture : public PlayFixture {
protected:
    void SetUp() override {
        PlayFixture::SetUp();
        // Particles age in the render system's step; a small off-screen canvas is enough.
        if (auto display = engine::Display::Create({true, 64, 36, "stages"})) {
            scene_->AddSystem(std::make_unique<engine::RenderSystem>(std::move(display), engine::RenderWorld::Main(), ""));
        }
    }
    void TearDown() override {
        GameModel::screenRatio = 0;
        GameModel::hudScreenRatio = 0;
        PlayFixture::TearDown();
    }

    /// Spawns STAGE on a screen of LAYOUT's shape (3:2, 16:9 or 4:3, or ASPECT when given, which
    /// must be of LAYOUT's class) and runs its first frames (the walls placed, the physics synced).
    StageScript* Spawn(StageID stage, ScreenLayout layout = ScreenLayout::Normal, float aspect = 0.0f) {
        if (aspect <= 0.0f) {
            aspect = layout == ScreenLayout::Wide ? 16.0f / 9.0f : layout == ScreenLayout::Normal ? 1.5f : 4.0f / 3.0f;
        }
        mainCamera_->SetAspect(aspect);
        Step();
        EXPECT_EQ(GameModel::screenRatio, static_cast<int>(layout));
        stageHandler_->SpawnStage(stage);
        Step(3);
        return play_scene_->GetCurrentStage();
    }

    /// Objectives complete only past the feature level, and only while showing.
    void Show(int objective) {
        model_->playerInfo().level = std::max(model_->playerInfo().level, 10);
        if (ObjectiveInfo* info = model_->catalogues.FindObjectiveInfo(objective)) {
            info->objectiveState = ObjectiveState::Showing;
        }
    }
    ObjectiveState StateOf(int objective) const {
        const ObjectiveInfo* info = model_->catalogues.FindObjectiveInfo(objective);
        return info != nullptr ? info->objectiveState : ObjectiveState::Locked;
    }
    /// The object at PATH below the stage root, or null.
    engine::GameObject* Find(const char* path) const {
        StageScript* stage = play_scene_->GetCurrentStage();
        engine::Transform* at = stage != nullptr ? stage->transform().Find(path) : nullptr;
        return at != nullptr ? &at->gameObject() : nullptr;
    }
};

}  // namespace game::testing
