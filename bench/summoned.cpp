// The summoned weapons at their busiest at once on the classroom stage with the boss, every weapon
// ring full: an auto turret bursting, a spinning turret dragged at full spin, a dragon breathing,
// two sharks swimming, three chattering teeth and a spinning torch. Reports the cost of one frame,
// the physics step alone on the same world, and that step against bare Bullet holding the same
// bodies and joints.
#include <benchmark/benchmark.h>

#include "BenchPlayScene.h"
#include "bench/BareBulletWorld.h"
#include "game/toolkit/DraggableObject.h"
#include "game/weapons/summoned/autoturret/AutoTurretWeaponScript.h"
#include "game/weapons/summoned/dragon/DragonScript.h"
#include "game/weapons/summoned/shark/SharkWeaponScript.h"
#include "game/weapons/summoned/turret/SpinningTurretWeaponScript.h"

namespace {

using engine::GameObject;
using engine::Vector3;

using bench::kFrame;
constexpr float kForever = 1.0e6f;

GameObject* Summon(const char* name, const Vector3& at) {
    GameObject* prefab = engine::Resources::LoadPrefab(std::string("prefabs/weapons/summoned/") + name);
    GameObject* made = prefab != nullptr ? game::WeaponManagerHandler::InstantiateWeapon(prefab) : nullptr;
    if (made == nullptr) return nullptr;
    auto* weapon = made->GetComponent<game::WeaponScript>();
    weapon->lifetime = kForever;
    weapon->InitWeaponScript(at, 1);
    return made;
}

struct SummonedScene : bench::BenchPlayScene {
    engine::Ref<game::AutoTurretWeaponScript> autoTurret;
    engine::Ref<game::SpinningTurretWeaponScript> spinningTurret;

    SummonedScene() : BenchPlayScene(9, true) {
        OpenStageWithBoss(game::StageID::Classroom);
        FillRingsWith(engine::Resources::LoadPrefab("prefabs/weapons/thrown/BananaPeelGround"));
        if (GameObject* made = Summon("AutoTurretWeapon", {-1.1f, -0.5f, -0.54f})) {
            autoTurret = made->GetComponent<game::AutoTurretWeaponScript>();
        }
        if (GameObject* made = Summon("SpinningTurretWeapon", {1.0f, -0.5f, -0.54f})) {
            spinningTurret = made->GetComponent<game::SpinningTurretWeaponScript>();
        }
        if (GameObject* made = Summon("Dragon", Vector3::zero)) {
            auto* dragon = made->GetComponent<game::DragonScript>();
            dragon->timeLeft = kForever;
            RunFrames(1);
            dragon->WeaponAction(nullptr, Vector3::zero, {0.0f, -0.3f, 0.0f}, game::TouchType::Began);
        }
        for (int i = 0; i < 2; ++i) {
            if (GameObject* made = Summon("Shark", Vector3::zero)) {
                auto* shark = made->GetComponent<game::SharkWeaponScript>();
                shark->swimTime = 60.0f;
                shark->isArmed = false;  // they swim on for the whole measurement
                shark->moveIntoPosition();
            }
        }
        for (int i = 0; i < 3; ++i) Summon("TeethToy", {-0.6f + 0.5f * static_cast<float>(i), -0.4f, -0.54f});
        Summon("SpinningTorchWeapon", {0.5f, -0.4f, -0.54f});
        RunFrames(150);  // the auto turret's first burst has begun
    }

    void Frame() {
        if (autoTurret && autoTurret->ammo < 10) autoTurret->ammo = autoTurret->magazineSize;
        if (spinningTurret && spinningTurret->draggable) spinningTurret->draggable->isBeingDragged = true;
        scene->RunFrame(kFrame);
    }
};

void BM_SummonedAtTheirBusiest(benchmark::State& state) {
    SummonedScene room;
    if (!room.stage || !room.autoTurret || !room.spinningTurret) {
        state.SkipWithError("the classroom or a summoned prefab did not load");
        return;
    }
    state.counters["objectsAtStart"] = static_cast<double>(room.scene->ObjectCount());
    for (auto _ : state) room.Frame();
    state.counters["objects"] = static_cast<double>(room.scene->ObjectCount());
}
BENCHMARK(BM_SummonedAtTheirBusiest)->Unit(benchmark::kMillisecond)->Iterations(120)->Repetitions(9)->ReportAggregatesOnly(true);

void BM_SummonedPhysicsStepOnly(benchmark::State& state) {
    SummonedScene room;
    for (auto _ : state) engine::PhysicsWorld::Instance().Step(0.02f);
}
BENCHMARK(BM_SummonedPhysicsStepOnly)->Unit(benchmark::kMillisecond)->MinTime(3.0);

// Our step and bare Bullet's from the same moment (see bench::CompareWithBare).
void BM_SummonedLayerVersusBare(benchmark::State& state) {
    SummonedScene room;
    bench::BareBulletWorld bare(*room.scene, btVector3(0, -9.8f, 0), bench::PoolsOf(state));
    bench::CompareWithBare(state, [] { engine::PhysicsWorld::Instance().Step(0.02f); }, bare);
}
BENCHMARK(BM_SummonedLayerVersusBare)->Unit(benchmark::kMillisecond)->Iterations(30)->Apply(bench::BothPools);

// The same through the fight, against a bare world built afresh from ours every fifteen steps
// (see bench::CompareWithResyncedBare): what our layer costs on the same state.
void BM_SummonedLayerVersusResyncedBare(benchmark::State& state) {
    SummonedScene room;
    bench::CompareWithResyncedBare(state, [] { engine::PhysicsWorld::Instance().Step(0.02f); },
                                   [&](std::optional<bench::BareBulletWorld>& bare) { bare.emplace(*room.scene, btVector3(0, -9.8f, 0)); });
}
BENCHMARK(BM_SummonedLayerVersusResyncedBare)->Unit(benchmark::kMillisecond)->Iterations(30);

// 300 steps of ours, then 300 of bare Bullet, from the same moment (see bench::FixedStepsOfBoth).
void BM_SummonedFixedSteps(benchmark::State& state) {
    SummonedScene room;
    bench::BareBulletWorld bare(*room.scene);
    bench::FixedStepsOfBoth(state, [] { engine::PhysicsWorld::Instance().Step(0.02f); }, bare);
}
BENCHMARK(BM_SummonedFixedSteps)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
