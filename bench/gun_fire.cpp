// The chain gun firing without pause into a stage with every weapon ring full: 100 bullets in
// flight or lying about, 50 spent shells, the boss's two parts and the room's walls, stepped by
// physics and drawn by nothing. Reports the cost of one frame and the share of it the physics
// step takes, and that step against bare Bullet holding the same bodies.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "bench/BareBulletWorld.h"
#include "engine/render/Camera.h"
#include "game/boss/BodyPart.h"
#include "game/boss/BossHandler.h"
#include "game/boss/BossScript.h"
#include "game/play/BundleHandler.h"
#include "game/play/PlayScene.h"
#include "game/play/StageHandler.h"
#include "game/play/StageScript.h"
#include "game/play/WeaponManagerHandler.h"
#include "game/toolkit/OrloConst.h"
#include "game/weapons/guns/ChainGunWeaponManager.h"
#include "game/weapons/guns/GunWeaponScript.h"

namespace {

using engine::GameObject;
using engine::Vector3;

constexpr float kFrame = 1.0f / 60.0f;

GameObject& Box(engine::Scene& scene, const char* name, const Vector3& at, const Vector3& size) {
    GameObject& wall = scene.CreateGameObject(name);
    wall.SetTag(std::string(game::OrloConst::wallTag));
    wall.transform().SetPosition(at);
    wall.AddComponent<engine::BoxCollider>()->size = size;
    return wall;
}

game::BodyPart* Part(engine::Scene& scene, game::BossScript& boss, const char* name, game::BodyPartType type,
                     const Vector3& at) {
    GameObject& go = scene.CreateGameObject(name);
    go.SetTag(std::string(game::OrloConst::bossTag));
    go.transform().SetPosition(at);
    go.AddComponent<engine::Rigidbody>()->useGravity = false;
    go.AddComponent<engine::SphereCollider>()->radius = 0.15f;
    auto* part = go.AddComponent<game::BodyPart>();
    part->boss = &boss;
    part->bodyPartType = type;
    return part;
}

struct GunScene {
    std::unique_ptr<engine::Scene> scene = std::make_unique<engine::Scene>();
    game::ChainGunWeaponManager* gun = nullptr;

    GunScene() {
        engine::Log::SetPrintEnabled(false);
        engine::Random::InitState(5);
        engine::PhysicsWorld::Instance().ResetSettings();
        engine::Physics::SetGravity({0.0f, -9.8f, 0.0f});
        scene->AddSystem(std::make_unique<engine::PhysicsSystem>());
        game::WeaponManagerHandler::ClearRings();
        GameObject& cameraObject = scene->CreateGameObject("MainCamera");
        auto* camera = cameraObject.AddComponent<engine::Camera>();
        camera->orthographicSize = 1.0f;
        GameObject& root = scene->CreateGameObject("PlayScene");
        root.AddComponent<game::WeaponManagerHandler>();
        auto* bosses = root.AddComponent<game::BossHandler>();
        root.AddComponent<game::StageHandler>();
        root.AddComponent<game::BundleHandler>();
        root.AddComponent<game::PlayScene>()->mainCamera = camera;

        Box(*scene, "Floor", {0, -0.85f, 0}, {8, 0.3f, 4});
        Box(*scene, "Roof", {0, 1.6f, 0}, {8, 0.3f, 4});
        Box(*scene, "LeftWall", {-1.9f, 0.4f, 0}, {0.3f, 4, 4});
        Box(*scene, "RightWall", {1.9f, 0.4f, 0}, {0.3f, 4, 4});
        GameObject& bossObject = scene->CreateGameObject("Boss");
        auto* boss = bossObject.AddComponent<game::BossScript>();
        boss->body = Part(*scene, *boss, "Body", game::BodyPartType::Body, {0.6f, 0, -0.5f});
        boss->head = Part(*scene, *boss, "Head", game::BodyPartType::Head, {0.6f, 0.4f, -0.5f});
        boss->InitScriptWithHP(1.0e9f);
        bosses->AddBoss(boss);
        bosses->currentBoss = boss;

        GameObject& bullet = scene->CreatePrefab("Bullet");
        bullet.SetLayer(game::GunWeaponScript::kProjectileLayer);
        auto* body = bullet.AddComponent<engine::Rigidbody>();
        body->useGravity = false;
        body->constraints = static_cast<engine::RigidbodyConstraints>(56);
        bullet.AddComponent<engine::SphereCollider>()->radius = 0.02f;
        auto* script = bullet.AddComponent<game::GunWeaponScript>();
        script->weaponID = game::WeaponID::ChainGun;
        script->lifetime = 30.0f;
        GameObject& shell = scene->CreatePrefab("Shell");
        shell.SetLayer(game::GunWeaponScript::kBrassLayer);
        shell.AddComponent<engine::Rigidbody>()->constraints = static_cast<engine::RigidbodyConstraints>(56);
        shell.AddComponent<engine::BoxCollider>()->size = {0.02f, 0.05f, 0.02f};

        GameObject& gunObject = scene->CreateGameObject("ChainGun");
        gun = gunObject.AddComponent<game::ChainGunWeaponManager>();
        gun->weaponPrefab = &bullet;
        gun->shellPrefab = &shell;
        gun->shellEjectPoint = &gunObject.transform();
        gun->holdLaunchEnabled = true;
        gun->holdDelay = 0.0f;
        gun->holdCooldown = {0.0f, 0.0f};
        gun->minHoldCooldown = {0.0f, 0.0f};
        gun->clipSize = {1000000, 1000000};
        gun->launchForce = 900.0f;
        gun->spreadAngle = {8.0f, 8.0f};
        gun->Awake();
        gun->InitWeaponManager(game::WeaponID::ChainGun);
        gun->WeaponManagerAction(nullptr, {-1.2f, 0.2f, 0}, {-1.2f, 0.2f, 0}, game::TouchType::Began);
        // Fill every ring before measuring: fire until the bullets and the shells wrap.
        for (int i = 0; i < 240; ++i) Frame();
    }
    ~GunScene() {
        scene->Close();
        game::WeaponManagerHandler::ClearRings();
    }
    void Frame() {
        gun->WeaponManagerAction(nullptr, {-1.2f, 0.2f, 0}, {-1.25f, 0.2f, 0}, game::TouchType::Moved);
        scene->RunFrame(kFrame);
    }
};

void BM_ChainGunFiringWithFullRings(benchmark::State& state) {
    GunScene fight;
    for (auto _ : state) fight.Frame();
    state.counters["objects"] = static_cast<double>(fight.scene->ObjectCount());
}
BENCHMARK(BM_ChainGunFiringWithFullRings)->Unit(benchmark::kMillisecond)->MinTime(3.0);

// The physics step alone on the same scene: the world as the gun leaves it, stepped by the
// engine's physics world without the game's frame around it.
void BM_ChainGunPhysicsStepOnly(benchmark::State& state) {
    GunScene fight;
    for (auto _ : state) engine::PhysicsWorld::Instance().Step(0.02f);
}
BENCHMARK(BM_ChainGunPhysicsStepOnly)->Unit(benchmark::kMillisecond)->MinTime(3.0);

// ---------------------------------------------------------------------------------------------
// Bare Bullet: the bodies of the gun scene at one moment (shapes, margins, masses, plane locks,
// layers, velocities), with Bullet's own continuous collision doing for fast bodies what our
// sweep does (a sphere cast beyond the same motion), and nothing else.
using BareGunWorld = bench::BareBulletWorld;

// Both worlds from the same moment of the fight (see bench::CompareWithBare).
void BM_GunWorldLayerVersusBare(benchmark::State& state) {
    GunScene fight;
    BareGunWorld bare(*fight.scene, btVector3(0, -9.8f, 0), bench::PoolsOf(state));
    bench::CompareWithBare(state, [] { engine::PhysicsWorld::Instance().Step(0.02f); }, bare);
}
BENCHMARK(BM_GunWorldLayerVersusBare)->Unit(benchmark::kMillisecond)->Iterations(30)->Apply(bench::BothPools);

// Fixed step counts from the same moment, for counting instructions, which the load cannot
// change (the set-up's own steps are left out):
//   valgrind --tool=callgrind --toggle-collect='*OurGunWorldStep*'
//     --toggle-collect='*BareBulletWorld::Step*' bench_gun_fire --benchmark_filter=FixedSteps
[[gnu::noinline]] void OurGunWorldStep() { engine::PhysicsWorld::Instance().Step(0.02f); }

void BM_GunWorldOurFixedSteps(benchmark::State& state) {
    GunScene fight;
    for (auto _ : state) OurGunWorldStep();
}
BENCHMARK(BM_GunWorldOurFixedSteps)->Unit(benchmark::kMillisecond)->Iterations(100);

void BM_GunWorldBareFixedSteps(benchmark::State& state) {
    GunScene fight;
    BareGunWorld bare(*fight.scene);
    for (auto _ : state) bare.Step();
}
BENCHMARK(BM_GunWorldBareFixedSteps)->Unit(benchmark::kMillisecond)->Iterations(100);

}  // namespace

BENCHMARK_MAIN();
