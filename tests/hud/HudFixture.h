#pragma once
// A built game (play scene, model, HUD and narrator) on a fresh save folder, stepped at 0.02 s a
// frame with input, interface, physics and tweens; helpers to read the HUD's pieces.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/UISystem.h"
#include "game/play/PlayScene.h"
#include "game/play/PlaySceneBuilder.h"
#include "game/state/GameModel.h"
#include "game/state/PlayerInfo.h"
#include "game/state/WeaponInfo.h"
#include "game/toolkit/OrloTool.h"
#include "game/ui/HUD.h"
#include "game/ui/Narrator.h"
#include "tests/play/GameFolders.h"

namespace game::testing {

inline constexpr float kFrame = 0.02f;

class HudTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameModel::dataFolder = BRAKKEL_DATA_DIR;
        scene_ = std::make_unique<engine::Scene>();
        scene_->AddSystem(std::make_unique<engine::InputSystem>());
        scene_->AddSystem(std::make_unique<engine::UISystem>());
        scene_->AddSystem(std::make_unique<engine::PhysicsSystem>());
        scene_->AddSystem(std::make_unique<engine::TweenSystem>());
        built_ = BuildPlayScene(*scene_, {"Machete"});
        Run(KeepsIntro() ? 1 : 30);  // the closing tweens of the start have settled
        model_ = built_.model.Get();
        hud_ = HUD::Find();
        narrator_ = Narrator::instance.Get();
        ASSERT_NE(model_, nullptr);
        ASSERT_NE(hud_, nullptr);
        ASSERT_NE(narrator_, nullptr);
        // The new game's intro holds its line and points at buttons: stopped, unless wanted.
        if (!KeepsIntro()) {
            narrator_->StopAllCoroutines();
            narrator_->ReleaseAll();
            narrator_->unhighlightAll();
            narrator_->clearAllMessages();
        }
    }
    /// Tests of the intro itself keep it running.
    virtual bool KeepsIntro() const { return false; }
    void TearDown() override {
        scene_->Close();
        scene_.reset();
        GameModel::dataFolder = "data";
        GameModel::hudScreenRatio = 1;
    }
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) scene_->RunFrame(kFrame);
    }
    PlayerInfo& player() { return model_->playerInfo(); }
    WeaponInfo& weapon(WeaponID id) { return *model_->catalogues.weaponInfoDict.at(id); }
    static engine::Vector3 Local(const engine::GameObject* object) { return object->transform().localPosition(); }
    template <class T>
    static engine::Vector3 Local(const engine::Ref<T>& piece) {
        return piece->gameObject().transform().localPosition();
    }

    GameFolders folders_{"hud", 19};
    std::unique_ptr<engine::Scene> scene_;
    PlaySceneBuilder::Built built_;
    GameModel* model_ = nullptr;
    HUD* hud_ = nullptr;
    Narrator* narrator_ = nullptr;
};

inline void ExpectNear(const engine::Vector3& actual, const engine::Vector3& expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

}  // namespace game::testing
