// Forty-odd released shards and ten grenades at once on the classroom stage with the boss, every
// weapon ring full (banana peels lying about), stepped by physics and drawn by nothing. Reports the
// cost of one frame, the physics step alone on the same world for the share physics takes, and
// that step against bare Bullet holding the same bodies and joints with its own continuous
// collision.
#include <benchmark/benchmark.h>

#include <vector>

#include "BenchPlayScene.h"
#include "bench/BareBulletWorld.h"
#include "game/play/GrenadeWeaponScript.h"
#include "game/weapons/thrown/PlatesWeaponScript.h"
#include "game/weapons/thrown/ShardsWeaponScript.h"

namespace {

using engine::GameObject;
using engine::Vector3;

using bench::kFrame;
constexpr int kShards = 40;
constexpr int kGrenades = 10;
constexpr float kForever = 1.0e6f;

struct ThrownScene : bench::BenchPlayScene {
    ThrownScene() : BenchPlayScene(5, false) {
        OpenStageWithBoss(game::StageID::Classroom);
        // Every ring full of peels lying on the floor (the oldest go as the grenades and plates join).
        FillRingsWith(engine::Resources::LoadPrefab("prefabs/weapons/thrown/BananaPeelGround"));
        ThrowGrenades();
        ReleaseShards();
        RunFrames(30);
    }

    /// Ten grenades about the room, their fuses off so they stay for the whole measurement.
    static void ThrowGrenades() {
        GameObject* prefab = engine::Resources::LoadPrefab("prefabs/weapons/thrown/GrenadeWeapon");
        if (prefab == nullptr) return;
        prefab->GetComponent<game::GrenadeWeaponScript>()->fuseTime = -1.0f;
        for (int i = 0; i < kGrenades; ++i) {
            GameObject* made = game::WeaponManagerHandler::InstantiateWeapon(prefab);
            if (made == nullptr) continue;
            auto* grenade = made->GetComponent<game::WeaponScript>();
            grenade->lifetime = kForever;
            grenade->InitWeaponScript({-1.2f + 0.25f * static_cast<float>(i), 0.6f, -0.54f}, 0);
        }
    }
    /// Plates broken in the air until forty shards fly, kept from running out.
    void ReleaseShards() {
        GameObject* prefab = engine::Resources::LoadPrefab("prefabs/weapons/thrown/PlatesWeapon");
        if (prefab == nullptr) return;
        for (int i = 0; game::ShardsWeaponScript::LiveShardCount() < kShards && i < 40; ++i) {
            const Vector3 at{-1.2f + 0.18f * static_cast<float>(i % 14), 0.9f, -0.54f};
            GameObject* made = game::WeaponManagerHandler::InstantiateWeapon(prefab);
            const engine::Ref<game::PlatesWeaponScript> plate = made->GetComponent<game::PlatesWeaponScript>();
            plate->InitWeaponScript(at, 0);
            scene->RunFrame(kFrame);  // its start makes the shards
            if (!plate || plate->isExploded) continue;  // broken already by a flying shard
            std::vector<engine::Ref<GameObject>> shards(plate->shards.begin(), plate->shards.end());
            plate->Shatter();
            for (const auto& shard : shards) {
                if (auto* script = shard ? shard->GetComponent<game::ShardsWeaponScript>() : nullptr) {
                    script->ResetDestroyTimer(kForever);
                    script->stuckLifetime = kForever;
                }
            }
        }
    }
};

void BM_ShardsAndGrenadesWithFullRings(benchmark::State& state) {
    ThrownScene room;
    if (!room.stage) {
        state.SkipWithError("no classroom");
        return;
    }
    state.counters["shardsAtStart"] = game::ShardsWeaponScript::LiveShardCount();
    state.counters["objectsAtStart"] = static_cast<double>(room.scene->ObjectCount());
    for (auto _ : state) room.scene->RunFrame(kFrame);
    state.counters["shards"] = game::ShardsWeaponScript::LiveShardCount();
    state.counters["objects"] = static_cast<double>(room.scene->ObjectCount());
}
// Two seconds of play from a fresh room each time: over a longer run the scene thins out (half
// the shards and most of the peels are gone within a minute), and the figure would be that of a
// room far emptier than the one asked about. The median of the repetitions is the figure.
BENCHMARK(BM_ShardsAndGrenadesWithFullRings)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(120)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

// The physics step alone on the same world, without the game's frame around it.
void BM_ShardsAndGrenadesPhysicsStepOnly(benchmark::State& state) {
    ThrownScene room;
    if (!room.stage) {
        state.SkipWithError("no classroom");
        return;
    }
    for (auto _ : state) engine::PhysicsWorld::Instance().Step(0.02f);
}
BENCHMARK(BM_ShardsAndGrenadesPhysicsStepOnly)->Unit(benchmark::kMillisecond)->MinTime(3.0);

// Our step and bare Bullet's from the same moment (see bench::CompareWithBare).
void BM_ShardsAndGrenadesLayerVersusBare(benchmark::State& state) {
    ThrownScene room;
    bench::BareBulletWorld bare(*room.scene, btVector3(0, -9.8f, 0), bench::PoolsOf(state));
    bench::CompareWithBare(state, [] { engine::PhysicsWorld::Instance().Step(0.02f); }, bare);
}
BENCHMARK(BM_ShardsAndGrenadesLayerVersusBare)->Unit(benchmark::kMillisecond)->Iterations(30)->Apply(bench::BothPools);

// Fixed step counts from the same moment, for counting instructions, which the load cannot
// change (the set-up's own steps are left out):
//   valgrind --tool=callgrind --toggle-collect='*OurThrownWorldStep*'
//     --toggle-collect='*BareBulletWorld::Step*' bench_thrown_objects --benchmark_filter=FixedSteps
[[gnu::noinline]] void OurThrownWorldStep() { engine::PhysicsWorld::Instance().Step(0.02f); }

void BM_ShardsAndGrenadesOurFixedSteps(benchmark::State& state) {
    ThrownScene room;
    for (auto _ : state) OurThrownWorldStep();
}
BENCHMARK(BM_ShardsAndGrenadesOurFixedSteps)->Unit(benchmark::kMillisecond)->Iterations(100);

void BM_ShardsAndGrenadesBareFixedSteps(benchmark::State& state) {
    ThrownScene room;
    bench::BareBulletWorld bare(*room.scene);
    for (auto _ : state) bare.Step();
}
BENCHMARK(BM_ShardsAndGrenadesBareFixedSteps)->Unit(benchmark::kMillisecond)->Iterations(100);

}  // namespace

BENCHMARK_MAIN();
