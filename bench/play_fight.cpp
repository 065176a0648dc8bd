// A headless fight at ring capacity, drawing nothing: 165 registered weapon objects (the 50 of
// the miscellaneous ring without a weapon script), 50 pickups, the boss rag doll and the
// classroom stage, all stepped by physics. Reports the cost of one frame.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "game/boss/BodyPart.h"
#include "game/boss/BodyPartHead.h"
#include "game/boss/BossHandler.h"
#include "game/boss/BossScript.h"
#include "game/boss/WoundScript.h"
#include "game/play/BundleHandler.h"
#include "game/toolkit/DraggableObject.h"
#include "game/play/OutterWallScript.h"
#include "game/play/PlayScene.h"
#include "game/play/StageDropItemScript.h"
#include "game/play/StageHandler.h"
#include "game/play/StageScript.h"
#include "game/play/WeaponManagerHandler.h"
#include "game/stages/classroom/HighSchoolLeftSpeakerScript.h"
#include "game/stages/classroom/HighSchoolRightSpeakerScript.h"
#include "game/stages/classroom/HighSchoolStageScript.h"
#include "game/weapons/handheld/MacheteWeaponScript.h"

namespace {

using engine::GameObject;

engine::GameObject& WeaponPrefab(engine::Scene& scene, bool withScript, float lifetime) {
    GameObject& prefab = scene.CreatePrefab(withScript ? "Blade" : "Debris");
    prefab.SetLayer(12);
    auto* body = prefab.AddComponent<engine::Rigidbody>();
    body->constraints = static_cast<engine::RigidbodyConstraints>(56);
    prefab.AddComponent<engine::BoxCollider>()->size = {0.2f, 0.05f, 0.05f};
    if (withScript) {
        auto* blade = prefab.AddComponent<game::MacheteWeaponScript>();
        blade->lifetime = lifetime;
        blade->weaponID = game::WeaponID::Machete;
        prefab.AddComponent<game::DraggableObject>();
        blade->dragObject = &prefab;
    }
    return prefab;
}

void BM_FightAtRingCapacity(benchmark::State& state) {
    engine::Log::SetPrintEnabled(std::getenv("PLAY_BENCH_LOG") != nullptr);
    engine::Random::InitState(3);
    engine::Resources::Configure({BRAKKEL_DATA_DIR, "-"});
    auto scene = std::make_unique<engine::Scene>();
    engine::PhysicsWorld::Instance().ResetSettings();
    engine::Physics::SetGravity({0.0f, -9.8f, 0.0f});
    scene->AddSystem(std::make_unique<engine::PhysicsSystem>());
    scene->SetRenderEnabled(false);

    GameObject& cameraObject = scene->CreateGameObject("MainCamera");
    cameraObject.SetTag("MainCamera");
    auto* camera = cameraObject.AddComponent<engine::Camera>();
    camera->orthographicSize = 1.0f;
    GameObject& root = scene->CreateGameObject("PlayScene");
    auto* bosses = root.AddComponent<game::BossHandler>();
    root.AddComponent<game::WeaponManagerHandler>();
    auto* stages = root.AddComponent<game::StageHandler>();
    root.AddComponent<game::BundleHandler>();
    auto* play = root.AddComponent<game::PlayScene>();
    play->mainCamera = camera;
    // The data's coin pickup, kept from expiring so all 50 stay for the whole measurement.
    GameObject* coin = engine::Resources::LoadPrefab("prefabs/play/CoinPickup");
    if (coin != nullptr) coin->GetComponent<game::StageDropItemScript>()->expireTime = 1.0e6f;
    play->coinDropPrefab = coin;
    stages->SelectStage(game::StageID::Classroom);
    bosses->SpawnBoss(game::BossID::Principal, {0.0f, 0.0f, -0.5f});

    GameObject& blade = WeaponPrefab(*scene, true, 1000.0f);
    GameObject& held = WeaponPrefab(*scene, true, 0.0f);
    GameObject& debris = WeaponPrefab(*scene, false, 0.0f);
    auto place = [](GameObject* made, int i) {
        if (made != nullptr) made->transform().SetPosition({-1.4f + 0.017f * static_cast<float>(i % 165), 0.9f - 0.012f * static_cast<float>(i % 100), -0.54f});
    };
    int n = 0;
    for (int i = 0; i < game::WeaponManagerHandler::temporaryWeaponsLimit; ++i) place(game::WeaponManagerHandler::InstantiateWeapon(&blade), n++);
    for (int i = 0; i < game::WeaponManagerHandler::permanentWeaponsLimit; ++i) place(game::WeaponManagerHandler::InstantiateWeapon(&held), n++);
    for (int i = 0; i < game::WeaponManagerHandler::miscObjectsLimit; ++i) place(game::WeaponManagerHandler::InstantiateWeapon(&debris), n++);
    for (int i = 0; i < 60; ++i) scene->RunFrame(1.0 / 60.0);
    play->DropCoinsOnGround(50.0f);
    for (int i = 0; i < 360; ++i) scene->RunFrame(1.0 / 60.0);  // the drop takes 5 s; let things settle

    int pickups = 0;
    for (const auto& item : game::PlayScene::dropItems) pickups += item ? 1 : 0;
    for (auto _ : state) scene->RunFrame(1.0 / 60.0);
    state.counters["pickups"] = pickups;
    state.counters["objects"] = static_cast<double>(scene->ObjectCount());
    scene->Close();
    scene.reset();
    game::WeaponManagerHandler::ClearRings();
    game::PlayScene::ClearDropRing();
}
BENCHMARK(BM_FightAtRingCapacity)->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace

BENCHMARK_MAIN();
