#pragma once
// A built game (play scene, model, HUD, workshop, objectives panel and chest-game prefab) on a
// fresh save folder, stepped at 0.02 s a frame; a player at the chest game's level with the
// workshop open to him, and helpers that tap buttons and read the panels.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/PointerInfo.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UISystem.h"
#include "game/play/PlayScene.h"
#include "game/play/PlaySceneBuilder.h"
#include "game/progression/WorkshopHandler.h"
#include "game/progression/WorkshopItemScript.h"
#include "game/state/GameModel.h"
#include "game/state/PlayerInfo.h"
#include "game/state/WeaponInfo.h"
#include "game/state/WeaponPartInfo.h"
#include "game/toolkit/OrloTool.h"
#include "game/ui/HUD.h"
#include "tests/play/GameFolders.h"

namespace game::testing {

inline constexpr float kFrame = 0.02f;

class ProgressionTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameModel::dataFolder = BRAKKEL_DATA_DIR;
        scene_ = std::make_unique<engine::Scene>();
        scene_->AddSystem(std::make_unique<engine::InputSystem>());
        scene_->AddSystem(std::make_unique<engine::UISystem>());
        scene_->AddSystem(std::make_unique<engine::PhysicsSystem>());
        scene_->AddSystem(std::make_unique<engine::TweenSystem>());
        built_ = BuildPlayScene(*scene_, {"Machete"});
        Run(30);
        model_ = built_.model.Get();
        hud_ = HUD::Find();
        ASSERT_NE(model_, nullptr);
        ASSERT_NE(hud_, nullptr);
        player().level = 7;
        player().workshopUnlocked = true;
    }
    void TearDown() override {
        scene_->Close();
        scene_.reset();
        GameModel::dataFolder = "data";
        GameModel::hudScreenRatio = 1;
    }
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) scene_->RunFrame(kFrame);
    }
    void RunSeconds(float seconds) { Run(static_cast<int>(seconds / kFrame + 0.5f)); }
    PlayerInfo& player() { return model_->playerInfo(); }
    WeaponInfo& weapon(WeaponID id) { return *model_->catalogues.weaponInfoDict.at(id); }
    WeaponPartInfo& part(WeaponPartID id) { return *model_->GetWeaponPartInfo(id); }
    /// Sets how many of each of the weapon's parts the player holds.
    void HoldParts(WeaponID id, int count) {
        for (const WeaponPartID p : weapon(id).weaponParts) {
            if (p != WeaponPartID::NoPart) part(p).count = count;
        }
    }
    /// Opens the workshop on WEAPON and waits until its rows exist and it may close.
    WorkshopHandler& OpenWorkshop(WeaponID id = WeaponID::Chainsaw) {
        hud_->ShowWorkshop(id);
        RunSeconds(1.2f);
        auto* workshop = hud_->workshop ? hud_->workshop->GetComponent<WorkshopHandler>() : nullptr;
        EXPECT_NE(workshop, nullptr);
        return *workshop;
    }
    /// Delivers a tap to the button's input delegate, as the interface does.
    static void Tap(engine::UIButton* button) {
        ASSERT_NE(button, nullptr);
        engine::PointerInfo info;
        info.evt = engine::PointerEvent::Tap;
        if (button->inputDelegate) button->inputDelegate(info);
        if (button->onPressed) button->onPressed(*button);
    }
    template <class T>
    static void Tap(const engine::Ref<T>& button) {
        Tap(button.Get());
    }
    /// Number of panels opened so far (confirmations, alerts).
    static std::size_t Panels() { return OrloTool::OpenPanelCount(); }

    GameFolders folders_{"progression", 22};
    std::unique_ptr<engine::Scene> scene_;
    PlaySceneBuilder::Built built_;
    GameModel* model_ = nullptr;
    HUD* hud_ = nullptr;
};

}  // namespace game::testing
