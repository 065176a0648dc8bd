// The boss's own per-frame cost: the real rag doll from its prefab standing on a floor (state
// machine, stand-up force, six bodies and ten joints stepped at one fixed step per frame), and
// the damage entry with its wound rules.

#include <benchmark/benchmark.h>

#include <memory>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "game/boss/BodyPart.h"
#include "game/boss/BodyPartHead.h"
#include "game/boss/BossHandler.h"
#include "game/boss/BossScript.h"
#include "game/boss/WoundScript.h"

namespace {

// Both benchmarks build their own stage, so neither inherits the other's boss. The scene owns the
// objects behind the two raw pointers, which are good only until it is closed. A null boss means
// that the spawn failed, so callers test it before use.
struct BossStage {
    BossStage() {
        engine::Log::SetPrintEnabled(false);
        engine::Random::InitState(1);
        engine::Resources::Configure({BRAKKEL_DATA_DIR, "-"});
        scene = std::make_unique<engine::Scene>();
        // The physics world is one shared instance, so settings left by an earlier run are reset
        // before this stage sets its own gravity.
        engine::PhysicsWorld::Instance().ResetSettings();
        engine::Physics::SetGravity({0.0f, -9.81f, 0.0f});
        scene->AddSystem(std::make_unique<engine::PhysicsSystem>());
        engine::GameObject& floor = scene->CreateGameObject("Floor");
        // The floor is 0.3 thick and centred at -0.85, which puts its top at -0.70.
        floor.transform().SetPosition({0.0f, -0.85f, 0.0f});
        floor.AddComponent<engine::BoxCollider>()->size = {8.0f, 0.3f, 4.0f};
        handler = scene->CreateGameObject("PlayScene").AddComponent<game::BossHandler>();
        boss = handler->SpawnBoss(game::BossID::Principal, {0.0f, 0.0f, -0.5f});
        // 150 frames of 0.02 s give the boss three simulated seconds to settle before anything is
        // timed.
        for (int i = 0; i < 150; ++i) scene->RunFrame(0.02);
    }
    ~BossStage() { scene->Close(); }
    std::unique_ptr<engine::Scene> scene;
    game::BossHandler* handler = nullptr;
    game::BossScript* boss = nullptr;
};

void BM_StandingBossFrame(benchmark::State& state) {
    BossStage stage;
    if (stage.boss == nullptr) {
        state.SkipWithError("no boss prefab");
        return;
    }
    for (auto _ : state) stage.scene->RunFrame(0.02);
}
BENCHMARK(BM_StandingBossFrame)->Unit(benchmark::kMicrosecond);

// The loop runs no frames, so the time is that of the damage call and the health reset, without a
// scene step between hits.
void BM_AttackBossWithWounds(benchmark::State& state) {
    BossStage stage;
    if (stage.boss == nullptr) {
        state.SkipWithError("no boss prefab");
        return;
    }
    game::BossScript& boss = *stage.boss;
    for (auto _ : state) {
        boss.AttackBoss(12.0f, 0.5f, game::WoundID::Cut, static_cast<game::WeaponID>(2), boss.body.Get());
        boss.currentHP = boss.maxHP;  // stays alive: only the hit is measured
    }
}
BENCHMARK(BM_AttackBossWithWounds)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
