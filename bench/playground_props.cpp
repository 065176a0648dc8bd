// The playground with every prop at work and every weapon ring full: the truck driving its route,
// the four sand piles out, the seesaw tipping, the swing tire swinging with the boss in it, the
// poop maker flying and a shower of poop falling, banana peels filling the rings. Stepped by
// physics and drawn by nothing; reports the cost of one frame.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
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
#include "game/stages/playground/PlaygroundBucketScript.h"
#include "game/stages/playground/PlaygroundPoopMakerScript.h"
#include "game/stages/playground/PlaygroundPoopScript.h"
#include "game/stages/playground/PlaygroundPylonScript.h"
#include "game/stages/playground/PlaygroundSeesawScript.h"
#include "game/stages/playground/PlaygroundSwingTireScript.h"

namespace {

using engine::GameObject;

constexpr double kFrame = 1.0 / 60.0;
constexpr float kForever = 1.0e6f;

struct PlaygroundScene {
    std::unique_ptr<engine::Scene> scene = std::make_unique<engine::Scene>();
    engine::Ref<game::StageScript> stage;
    engine::Ref<game::BossScript> boss;

    PlaygroundScene() {
        engine::Log::SetPrintEnabled(false);
        engine::Random::InitState(5);
        engine::Resources::Configure({BRAKKEL_DATA_DIR, "-"});
        engine::PhysicsWorld::Instance().ResetSettings();
        engine::Physics::SetGravity({0.0f, -9.8f, 0.0f});
        scene->AddSystem(std::make_unique<engine::PhysicsSystem>());
        scene->AddSystem(std::make_unique<engine::TweenSystem>());
        scene->SetRenderEnabled(false);
        game::WeaponManagerHandler::ClearRings();
        GameObject& cameraObject = scene->CreateGameObject("MainCamera");
        cameraObject.SetTag("MainCamera");
        auto* camera = cameraObject.AddComponent<engine::Camera>();
        camera->orthographicSize = 1.0f;
        GameObject& root = scene->CreateGameObject("PlayScene");
        auto* bosses = root.AddComponent<game::BossHandler>();
        root.AddComponent<game::WeaponManagerHandler>();
        auto* stages = root.AddComponent<game::StageHandler>();
        root.AddComponent<game::BundleHandler>();
        root.AddComponent<game::PlayScene>()->mainCamera = camera;
        stages->SelectStage(game::StageID::Playground);
        boss = bosses->SpawnBoss(game::BossID::Principal, {0.0f, 0.0f, -0.5f});
        stage = stages->currentStage;
        FillRings();
        for (int i = 0; i < 10; ++i) scene->RunFrame(kFrame);
        SetEveryPropGoing();
        for (int i = 0; i < 30; ++i) scene->RunFrame(kFrame);
    }
    ~PlaygroundScene() {
        scene->Close();
        game::WeaponManagerHandler::ClearRings();
    }

    template <typename T>
    T* Prop() const {
        return stage ? stage->GetComponentInChildren<T>() : nullptr;
    }
    static void Place(GameObject* made, int i) {
        if (made != nullptr) made->transform().SetPosition({-1.4f + 0.017f * static_cast<float>(i % 165), -0.6f, -0.54f});
    }
    /// Every ring full of handfuls of sand hanging over the floor (they hold no boss of their own,
    /// so the boss may be replaced under them).
    static void FillRings() {
        GameObject* peel = engine::Resources::LoadPrefab("prefabs/stages/playground/SandThrow");
        if (peel == nullptr) return;
        peel->GetComponent<game::WeaponScript>()->lifetime = kForever;
        int n = 0;
        for (int i = 0; i < game::WeaponManagerHandler::temporaryWeaponsLimit; ++i) {
            Place(game::WeaponManagerHandler::InstantiateWeapon(peel, false), n++);
        }
        for (int i = 0; i < game::WeaponManagerHandler::permanentWeaponsLimit; ++i) {
            Place(game::WeaponManagerHandler::InstantiateWeapon(peel, true), n++);
        }
        for (int i = 0; i < game::WeaponManagerHandler::miscObjectsLimit; ++i) {
            GameObject* made = engine::Object::Instantiate(peel);
            game::WeaponManagerHandler::RegisterMiscGO(made);
            Place(made, n++);
        }
    }
    void SetEveryPropGoing() {
        if (auto* pylon = Prop<game::PlaygroundPylonScript>()) pylon->SwipeAction({0.0f, 1.0f}, 1.0f);
        if (auto* bucket = Prop<game::PlaygroundBucketScript>()) {
            for (int i = 0; i < 5; ++i) bucket->ClickAction({}, {});
        }
        if (auto* maker = Prop<game::PlaygroundPoopMakerScript>()) {
            maker->DoFlyAction(5.0f);
            maker->DoAttackedAction();
        }
        if (auto* tire = Prop<game::PlaygroundSwingTireScript>()) {
            if (boss) {  // the boss dragged in: his head fixed in the tire
                tire->AttachBossToSwing();
                tire->SetIsBossInSwing(true);
            }
            tire->ClickAction({}, {});
        }
    }
};

void BM_PlaygroundEveryPropWithFullRings(benchmark::State& state) {
    PlaygroundScene yard;
    auto* seesaw = yard.Prop<game::PlaygroundSeesawScript>();
    auto* tire = yard.Prop<game::PlaygroundSwingTireScript>();
    state.counters["objectsAtStart"] = static_cast<double>(yard.scene->ObjectCount());
    int frame = 0;
    for (auto _ : state) {
        // The seesaw tips every half second and the tire takes a push every second.
        if (seesaw != nullptr && frame % 30 == 0) seesaw->ClickAction({}, {});
        if (tire != nullptr && frame % 60 == 0 && !tire->isBossInSwing()) tire->ClickAction({}, {});
        ++frame;
        yard.scene->RunFrame(kFrame);
    }
    state.counters["objects"] = static_cast<double>(yard.scene->ObjectCount());
}
BENCHMARK(BM_PlaygroundEveryPropWithFullRings)->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace

BENCHMARK_MAIN();
