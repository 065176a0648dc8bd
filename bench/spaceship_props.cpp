// The spaceship in zero gravity with every weapon ring full of objects drifting about (nothing
// settles without gravity), the mech firing a burst and a salvo now and again and an ejected
// figure drifting outside the windows. Stepped by physics and drawn by nothing; reports the cost
// of one frame, and our physics step against bare Bullet's on the same bodies.
#include <benchmark/benchmark.h>

#include "BenchPlayScene.h"
#include "bench/BareBulletWorld.h"
#include "engine/base/Random.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "game/play/WeaponScript.h"
#include "game/stages/spaceship/SpaceshipHatchScript.h"
#include "game/stages/spaceship/SpaceshipMechScript.h"
#include "game/stages/spaceship/SpaceshipNames.h"

namespace {

using bench::kFrame;

struct ShipScene : bench::BenchPlayScene {
    engine::Ref<game::BossScript> boss;
    engine::Ref<game::SpaceshipMechScript> mech;

    ShipScene() : BenchPlayScene(8, true) {
        boss = OpenStageWithBoss(game::StageID::Spaceship);
        FillRingsWith(engine::Resources::LoadPrefab("prefabs/stages/playground/SandThrow"));
        RunFrames(10);  // gravity off
        // Everything set drifting.
        for (game::WeaponScript* weapon : scene->FindObjectsOfType<game::WeaponScript>()) {
            if (auto* body = weapon->GetComponent<engine::Rigidbody>()) {
                body->SetVelocity({engine::Random::Range(-1.0f, 1.0f), engine::Random::Range(-1.0f, 1.0f), 0.0f});
            }
        }
        mech = stage ? stage->GetComponentInChildren<game::SpaceshipMechScript>() : nullptr;
        // A figure outside: the first boss ejected, the next one brought in.
        if (auto* hatch = stage ? stage->GetComponentInChildren<game::SpaceshipHatchScript>() : nullptr) {
            hatch->bossInHatch = boss.Get();
            hatch->spawnNewBoss();
            boss = hatch->bossInHatch;
        }
        RunFrames(90);  // the figure placed and sent across
    }
    /// A burst every 4 s and a salvo every 2 s, so one is always in the air.
    void Play(int frame) {
        if (!mech) return;
        if (frame % 240 == 0) mech->StartCoroutine("FireGuns");
        if (frame % 120 == 0) {
            for (int launcher = 0; launcher < 3; ++launcher) mech->FireMissile(launcher);
        }
        if (boss) boss->currentHP = boss->maxHP;  // no knock-outs, the same boss all along
    }
};

void BM_SpaceshipDriftingRingsBurstSalvoFigure(benchmark::State& state) {
    ShipScene ship;
    if (!ship.stage || !ship.boss || !ship.mech) {
        state.SkipWithError("no spaceship, boss or mech");
        return;
    }
    state.counters["objectsAtStart"] = static_cast<double>(ship.scene->ObjectCount());
    game::spaceship::tally = {};  // this repetition's shots and missiles only
    int frame = 0;
    for (auto _ : state) {
        ship.Play(frame++);
        ship.scene->RunFrame(kFrame);
    }
    state.counters["objects"] = static_cast<double>(ship.scene->ObjectCount());
    state.counters["shotHits"] = static_cast<double>(game::spaceship::tally.mechShotHits);
    state.counters["missiles"] = static_cast<double>(game::spaceship::tally.missilesFired);
}
// Two seconds of play from a fresh ship, nine times, the median taken: left to run for minutes the
// handfuls of sand (bodies with only a trigger) drift out through the walls and the figure would be
// that of an empty cabin.
BENCHMARK(BM_SpaceshipDriftingRingsBurstSalvoFigure)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(120)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

// Our step and bare Bullet's from the same moment, both without gravity (see bench::CompareWithBare).
void BM_SpaceshipLayerVersusBare(benchmark::State& state) {
    ShipScene ship;
    bench::BareBulletWorld bare(*ship.scene, btVector3(0, 0, 0), bench::PoolsOf(state));
    bench::CompareWithBare(state, [] { engine::PhysicsWorld::Instance().Step(0.02f); }, bare);
}
BENCHMARK(BM_SpaceshipLayerVersusBare)->Unit(benchmark::kMillisecond)->Iterations(30)->Apply(bench::BothPools);

// The same through the fight, against a bare world built afresh from ours every fifteen steps
// (see bench::CompareWithResyncedBare): what our layer costs on the same state.
void BM_SpaceshipLayerVersusResyncedBare(benchmark::State& state) {
    ShipScene ship;
    bench::CompareWithResyncedBare(state, [] { engine::PhysicsWorld::Instance().Step(0.02f); },
                                   [&](std::optional<bench::BareBulletWorld>& bare) { bare.emplace(*ship.scene, btVector3(0, 0, 0)); });
}
BENCHMARK(BM_SpaceshipLayerVersusResyncedBare)->Unit(benchmark::kMillisecond)->Iterations(30);

// 300 steps of ours, then 300 of bare Bullet, from the same moment (see bench::FixedStepsOfBoth).
void BM_SpaceshipFixedSteps(benchmark::State& state) {
    ShipScene ship;
    bench::BareBulletWorld bare(*ship.scene, btVector3(0, 0, 0));
    bench::FixedStepsOfBoth(state, [] { engine::PhysicsWorld::Instance().Step(0.02f); }, bare);
}
BENCHMARK(BM_SpaceshipFixedSteps)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
