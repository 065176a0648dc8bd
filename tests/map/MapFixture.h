/*
 * Builds the whole game inside a test and steps it by hand. SetUp clears the map's static
 * counters, fills a scene, runs it until the game has started and then picks up the model and the
 * HUD; TearDown closes it again. Tests change the live data through player(), stage() and Wallet,
 * usually before OpenMap, and then use Tap and Panels to act on the map and see what it opened. A
 * fixture that overrides SetUp must call this one first, since the helpers rely on model_ and
 * hud_.
 */
#pragma once
// A built game (play scene, model, HUD, narrator) on a fresh save folder, stepped at 0.02 s a
// frame, with helpers to open the world map and find its icons and panels.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/base/EnumInfo.h"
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
#include "game/state/StageInfo.h"
#include "game/toolkit/OrloTool.h"
#include "game/ui/HUD.h"
#include "game/ui/MapPanel.h"
#include "game/ui/MapStagePanelScript.h"
#include "game/ui/MapStageScript.h"
#include "tests/play/GameFolders.h"

namespace game::testing {

inline constexpr float kMapFrame = 0.02f;
// The values tests compare with stageState. Available means that the stage can be built; it can be
// entered only once unlocked.
inline constexpr int kUnavailable = -1, kAvailable = 0, kBuilding = 1, kUnlocked = 2;

class MapTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameModel::dataFolder = BRAKKEL_DATA_DIR;
        // These are static and would otherwise carry over from the test before.
        MapPanel::opens = 0;
        MapPanel::stagesBuilt = 0;
        MapPanel::stageEntered.clear();
        scene_ = std::make_unique<engine::Scene>();
        scene_->AddSystem(std::make_unique<engine::InputSystem>());
        scene_->AddSystem(std::make_unique<engine::UISystem>());
        scene_->AddSystem(std::make_unique<engine::PhysicsSystem>());
        scene_->AddSystem(std::make_unique<engine::TweenSystem>());
        built_ = BuildPlayScene(*scene_, {"Machete"});
        // 0.6 s of game time lets the built objects start before the model and HUD are looked up.
        Run(30);
        model_ = built_.model.Get();
        hud_ = HUD::Find();
        ASSERT_NE(model_, nullptr);
        ASSERT_NE(hud_, nullptr);
    }
    void TearDown() override {
        scene_->Close();
        scene_.reset();
        GameModel::dataFolder = "data";
    }
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) scene_->RunFrame(kMapFrame);
    }
    PlayerInfo& player() { return model_->playerInfo(); }
    StageInfo& stage(StageID id) { return *model_->catalogues.GetStageInfo(id); }
    void Wallet(float coins, float diamonds, int level) {
        player().coins = coins;
        player().diamonds = diamonds;
        player().level = level;
    }
    /// Opens the map through the HUD and lets it start.
    MapPanel& OpenMap() {
        hud_->LoadMap();
        Run(3);
        MapPanel* map = MapPanel::current.Get();
        // A fatal ASSERT cannot be used here, because it returns without a value and this method
        // returns a reference.
        EXPECT_NE(map, nullptr);
        return *map;
    }
    static MapStageScript* Icon(MapPanel& map, StageID id) {
        for (MapStageScript* icon : map.gameObject().GetComponentsInChildren<MapStageScript>(true)) {
            if (icon->stageID == engine::ToInt(id)) return icon;
        }
        return nullptr;
    }
    /// The open panels of type T below the map, newest last.
    template <class T>
    static std::vector<T*> Panels(MapPanel& map) {
        std::vector<T*> open;
        for (T* panel : map.gameObject().GetComponentsInChildren<T>(true)) {
            // A closed panel can still hang below the map until its destruction is carried out, so
            // marked ones are left out.
            if (!panel->gameObject().IsMarkedForDestroy()) open.push_back(panel);
        }
        return open;
    }
    void Tap(MapPanel& map, StageID id) {
        MapStageScript* icon = Icon(map, id);
        ASSERT_NE(icon, nullptr);
        // Calls the map's handler directly, without a touch. If the stage is unlocked the map
        // closes, so the caller should not use its map reference afterwards.
        map.SelectStageDelegate(icon->gameObject());
        Run(1);
    }

    // Members are destroyed in reverse order, so the folders, declared first, outlast the scene.
    GameFolders folders_{"map", 21};
    std::unique_ptr<engine::Scene> scene_;
    PlaySceneBuilder::Built built_;
    GameModel* model_ = nullptr;
    HUD* hud_ = nullptr;
};

}  // namespace game::testing
