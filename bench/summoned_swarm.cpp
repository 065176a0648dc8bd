// The swarms at their fullest on the classroom stage with the boss: the weapons' temporary ring
// full of bees (a hundred) and sixty flower petals, all flocking round his head, while a blizzard
// held the whole time throws its gusts and sticking shards. Reports the cost of one frame, the
// physics step alone, and that step against bare Bullet holding the same bodies.
#include <benchmark/benchmark.h>

#include "BenchPlayScene.h"
#include "bench/BareBulletWorld.h"
#include "game/play/WeaponManagerHandler.h"
#include "game/weapons/summoned/bees/BeeWeaponScript.h"
#include "game/weapons/summoned/blizzard/BlizzardWeaponManager.h"
#include "game/weapons/summoned/blizzard/IceSpellShardWeaponScript.h"
#include "game/weapons/summoned/petals/FlowerPetalScript.h"
#include "game/weapons/summoned/swarm/SwarmState.h"

namespace {

using engine::GameObject;
using engine::Vector3;

using bench::kFrame;
constexpr float kForever = 1.0e6f;
constexpr int kBees = 100;  // the temporary ring's size
constexpr int kPetals = 60;

GameObject* Member(const char* name, const Vector3& at, bool inRing) {
    GameObject* prefab = engine::Resources::LoadPrefab(std::string("prefabs/weapons/summoned/") + name);
    if (prefab == nullptr) return nullptr;
    GameObject* made = inRing ? game::WeaponManagerHandler::InstantiateWeapon(prefab) : engine::Object::Instantiate(prefab);
    if (made == nullptr) return nullptr;
    auto* weapon = made->GetComponent<game::SwarmMemberScript>();
    weapon->lifetime = kForever;
    weapon->maxBossHits = 1000000;  // they sting on and fly on for the whole measurement
    weapon->InitWeaponScript(at, 0);
    return made;
}

// The blizzard taken and held: its storm blows for as long as the benchmark runs.
game::BlizzardWeaponManager* HoldStorm(engine::Scene& scene) {
    GameObject* prefab = engine::Resources::LoadPrefab("prefabs/weapons/managers/BlizzardManager");
    GameObject* made = prefab != nullptr ? engine::Object::Instantiate(prefab) : nullptr;
    auto* storm = made != nullptr ? made->GetComponent<game::BlizzardWeaponManager>() : nullptr;
    if (storm == nullptr) return nullptr;
    for (game::WeaponManagerHandler* handler : scene.FindObjectsOfType<game::WeaponManagerHandler>()) {
        handler->currentWeaponID = storm->weaponID;  // the weapon in hand
    }
    storm->InitWeaponManager(storm->weaponID);
    storm->WeaponManagerAction(nullptr, Vector3::zero, Vector3::zero, game::TouchType::Began);
    return storm;
}

struct SwarmScene : bench::BenchPlayScene {
    SwarmScene() : BenchPlayScene(9, true) {
        OpenStageWithBoss(game::StageID::Classroom);
        for (int i = 0; i < kBees; ++i) {
            Member("Bee", {-1.2f + 0.024f * static_cast<float>(i), 0.6f - 0.004f * static_cast<float>(i % 25), 0.0f}, true);
        }
        // The flowers make petals through the play scene's limited path; here they come at once.
        for (int i = 0; i < kPetals; ++i) {
            Member("FlowerPetal", {1.2f - 0.04f * static_cast<float>(i), 0.2f + 0.005f * static_cast<float>(i % 20), 0.0f}, false);
        }
        storm = HoldStorm(*scene);
        RunFrames(100);  // past their first second's trigger period, flocking, the storm blowing
    }
    void Frame() { scene->RunFrame(kFrame); }

    game::BlizzardWeaponManager* storm = nullptr;
};

void BM_SwarmsAtTheirFullest(benchmark::State& state) {
    SwarmScene room;
    if (!room.stage) {
        state.SkipWithError("the classroom did not load");
        return;
    }
    state.counters["bees"] = static_cast<double>(game::BeeWeaponScript::Bees().members.size());
    state.counters["petals"] = static_cast<double>(game::FlowerPetalScript::Petals().members.size());
    if (room.storm == nullptr || !room.storm->isBlowing) {
        state.SkipWithError("the blizzard did not blow");
        return;
    }
    for (auto _ : state) room.Frame();
    state.counters["shards"] = static_cast<double>(room.scene->FindObjectsOfType<game::IceSpellShardWeaponScript>().size());
}
BENCHMARK(BM_SwarmsAtTheirFullest)->Unit(benchmark::kMillisecond)->Iterations(120)->Repetitions(9)->ReportAggregatesOnly(true);

void BM_SwarmsPhysicsStepOnly(benchmark::State& state) {
    SwarmScene room;
    for (auto _ : state) engine::PhysicsWorld::Instance().Step(0.02f);
}
BENCHMARK(BM_SwarmsPhysicsStepOnly)->Unit(benchmark::kMillisecond)->MinTime(3.0);

// Our step and bare Bullet's from the same moment (see bench::CompareWithBare).
void BM_SwarmsLayerVersusBare(benchmark::State& state) {
    SwarmScene room;
    bench::BareBulletWorld bare(*room.scene, btVector3(0, -9.8f, 0), bench::PoolsOf(state));
    bench::CompareWithBare(state, [] { engine::PhysicsWorld::Instance().Step(0.02f); }, bare);
}
BENCHMARK(BM_SwarmsLayerVersusBare)->Unit(benchmark::kMillisecond)->Iterations(30)->Apply(bench::BothPools);

// The same through the fight, against a bare world built afresh from ours every fifteen steps
// (see bench::CompareWithResyncedBare): what our layer costs on the same state.
void BM_SwarmsLayerVersusResyncedBare(benchmark::State& state) {
    SwarmScene room;
    bench::CompareWithResyncedBare(state, [] { engine::PhysicsWorld::Instance().Step(0.02f); },
                                   [&](std::optional<bench::BareBulletWorld>& bare) { bare.emplace(*room.scene, btVector3(0, -9.8f, 0)); });
}
BENCHMARK(BM_SwarmsLayerVersusResyncedBare)->Unit(benchmark::kMillisecond)->Iterations(30);

}  // namespace

BENCHMARK_MAIN();
