// The haunted house with every weapon ring full: the bats sent off whenever they are home, the owl
// and the witch throwing on their own, the witch shot down every ten seconds, and whatever ground
// and coffin residents the stage holds on their own timers. Stepped by physics and tweens and drawn
// by nothing; reports the cost of one frame after one minute of play and after ten, so a pile-up
// of what the owl and the witch throw would show as the later figure growing.
#include <benchmark/benchmark.h>

#include "BenchPlayScene.h"
#include "game/stages/hauntedhouse/BatAttackScript.h"
#include "game/stages/hauntedhouse/HauntedHouseNames.h"
#include "game/stages/hauntedhouse/WitchAttackScript.h"

namespace {

using bench::kFrame;

struct HouseScene : bench::BenchPlayScene {
    engine::Ref<game::BossScript> boss;
    engine::Ref<game::WitchAttackScript> witch;

    HouseScene() : BenchPlayScene(10, true) {
        game::hauntedhouse::stats = {};
        boss = OpenStageWithBoss(game::StageID::HauntedHouse);
        FillRingsWith(engine::Resources::LoadPrefab("prefabs/stages/playground/SandThrow"));
        witch = stage ? stage->GetComponentInChildren<game::WitchAttackScript>() : nullptr;
    }
    void Play(int frame) {
        if (!stage) return;
        for (game::BatAttackScript* bat : stage->GetComponentsInChildren<game::BatAttackScript>()) {
            if (bat->canAttack) bat->ClickAction(bat->transform().position(), bat->transform().position());
        }
        if (witch && frame % 600 == 0) witch->ShootDown();
        if (boss) boss->currentHP = boss->maxHP;  // no knock-outs, the same boss all along
    }
};

/// range(0): seconds of play before the frames measured.
void BM_HauntedHouseResidentsAtWork(benchmark::State& state) {
    HouseScene house;
    if (!house.stage || !house.boss || !house.witch) {
        state.SkipWithError("no haunted house, boss or witch");
        return;
    }
    const int warm = static_cast<int>(state.range(0) / kFrame);
    for (int frame = 0; frame < warm; ++frame) {
        house.Play(frame);
        house.scene->RunFrame(kFrame);
    }
    int frame = warm;
    for (auto _ : state) {
        house.Play(frame++);
        house.scene->RunFrame(kFrame);
    }
    const auto& stats = game::hauntedhouse::stats;
    state.counters["objects"] = static_cast<double>(house.scene->ObjectCount());
    state.counters["liveThrown"] = static_cast<double>(stats.LiveThrown());
    state.counters["owlThrows"] = static_cast<double>(stats.owlThrows);
    state.counters["witchAttacks"] = static_cast<double>(stats.witchThrows + stats.witchDrops);
    state.counters["batFlights"] = static_cast<double>(stats.batFlights);
}
BENCHMARK(BM_HauntedHouseResidentsAtWork)->Arg(60)->Arg(600)->Unit(benchmark::kMillisecond)->Iterations(300);

}  // namespace

BENCHMARK_MAIN();
