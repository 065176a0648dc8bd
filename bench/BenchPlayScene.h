#pragma once
// The headless play scene the fight benchmarks run in: physics (and tweens when asked), the main
// camera, and the play-scene object with its handlers, seeded so every run steps the same frames
// and drawing nothing. Set PLAY_BENCH_LOG to see the game's log while a benchmark runs. A benchmark
// using it links every module whole (brakkel_link_all_modules): the stage and boss prefabs name
// component types no benchmark code calls, and without them the stage does not load at all.
#include <cstdlib>
#include <memory>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/tween/TweenSystem.h"
#include "game/boss/BossHandler.h"
#include "game/boss/BossScript.h"
#include "game/play/BundleHandler.h"
#include "game/play/PlayScene.h"
#include "game/play/StageHandler.h"
#include "game/play/StageScript.h"
#include "game/play/WeaponManagerHandler.h"
#include "game/play/WeaponScript.h"

namespace bench {

inline constexpr double kFrame = 1.0 / 60.0;

class BenchPlayScene {
public:
    std::unique_ptr<engine::Scene> scene;
    game::BossHandler* bosses = nullptr;
    game::StageHandler* stages = nullptr;
    game::PlayScene* play = nullptr;
    engine::Ref<game::StageScript> stage;  ///< the stage OpenStageWithBoss opened; null when it failed to load

    BenchPlayScene(int seed, bool withTweens) {
        engine::Log::SetPrintEnabled(std::getenv("PLAY_BENCH_LOG") != nullptr);
        engine::Random::InitState(seed);
        engine::Resources::Configure({BRAKKEL_DATA_DIR, "-"});
        scene = std::make_unique<engine::Scene>();
        engine::PhysicsWorld::Instance().ResetSettings();
        engine::Physics::SetGravity({0.0f, -9.8f, 0.0f});
        scene->AddSystem(std::make_unique<engine::PhysicsSystem>());
        if (withTweens) scene->AddSystem(std::make_unique<engine::TweenSystem>());
        scene->SetRenderEnabled(false);
        game::WeaponManagerHandler::ClearRings();
        engine::GameObject& cameraObject = scene->CreateGameObject("MainCamera");
        cameraObject.SetTag("MainCamera");
        auto* camera = cameraObject.AddComponent<engine::Camera>();
        camera->orthographicSize = 1.0f;
        engine::GameObject& root = scene->CreateGameObject("PlayScene");
        bosses = root.AddComponent<game::BossHandler>();
        root.AddComponent<game::WeaponManagerHandler>();
        stages = root.AddComponent<game::StageHandler>();
        root.AddComponent<game::BundleHandler>();
        play = root.AddComponent<game::PlayScene>();
        play->mainCamera = camera;
    }
    ~BenchPlayScene() {
        scene->Close();
        scene.reset();
        game::WeaponManagerHandler::ClearRings();
        game::PlayScene::ClearDropRing();
    }
    BenchPlayScene(const BenchPlayScene&) = delete;
    BenchPlayScene& operator=(const BenchPlayScene&) = delete;

    /// Opens STAGE and stands the principal in it where a fight starts him.
    engine::Ref<game::BossScript> OpenStageWithBoss(game::StageID id) {
        stages->SelectStage(id);
        stage = stages->currentStage;
        return bosses->SpawnBoss(game::BossID::Principal, {0.0f, 0.0f, -0.5f});
    }
    void RunFrames(int frames) {
        for (int i = 0; i < frames; ++i) scene->RunFrame(kFrame);
    }

    /// Every weapon ring full of copies of PREFAB lying in a row on the floor, kept from expiring.
    /// They hold no boss of their own, so the boss may be replaced under them.
    static void FillRingsWith(engine::GameObject* prefab) {
        if (prefab == nullptr) return;
        prefab->GetComponent<game::WeaponScript>()->lifetime = 1.0e6f;
        int n = 0;
        for (int i = 0; i < game::WeaponManagerHandler::temporaryWeaponsLimit; ++i) {
            LayOnFloor(game::WeaponManagerHandler::InstantiateWeapon(prefab, false), n++);
        }
        for (int i = 0; i < game::WeaponManagerHandler::permanentWeaponsLimit; ++i) {
            LayOnFloor(game::WeaponManagerHandler::InstantiateWeapon(prefab, true), n++);
        }
        for (int i = 0; i < game::WeaponManagerHandler::miscObjectsLimit; ++i) {
            engine::GameObject* made = engine::Object::Instantiate(prefab);
            game::WeaponManagerHandler::RegisterMiscGO(made);
            LayOnFloor(made, n++);
        }
    }

private:
    static void LayOnFloor(engine::GameObject* made, int i) {
        if (made != nullptr) made->transform().SetPosition({-1.4f + 0.017f * static_cast<float>(i % 165), -0.6f, -0.54f});
    }
};

}  // namespace bench
