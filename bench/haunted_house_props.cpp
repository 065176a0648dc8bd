// The haunted house with every weapon ring full and every resident at work: the bats sent off
// whenever they are home, the owl and the witch throwing on their own, the witch shot down every
// ten seconds, the skeleton hand rising every second and firing its fingers whenever it is up, the
// coffin turning the boss into a monster every three seconds, the zombie hands swiping at him in
// turn every second (their hits counted toward a pull now and then). Stepped by physics and tweens
// and drawn by nothing; reports the cost of one frame after one minute of play and after ten, so a
// pile-up of what the residents throw, fire or hand the boss would show as the later figure growing.
#include <benchmark/benchmark.h>

#include "BenchPlayScene.h"
#include "game/boss/BodyPart.h"
#include "game/stages/hauntedhouse/BatAttackScript.h"
#include "game/stages/hauntedhouse/HauntedHouseCoffinScript.h"
#include "game/stages/hauntedhouse/HauntedHouseCryptTally.h"
#include "game/stages/hauntedhouse/HauntedHouseNames.h"
#include "game/stages/hauntedhouse/HauntedHouseSkeletonHandScript.h"
#include "game/stages/hauntedhouse/HauntedHouseZombieHandScript.h"
#include "game/stages/hauntedhouse/WitchAttackScript.h"

namespace {

using bench::kFrame;

struct HouseScene : bench::BenchPlayScene {
    engine::Ref<game::BossScript> boss;
    engine::Ref<game::WitchAttackScript> witch;
    engine::Ref<game::HauntedHouseSkeletonHandScript> skeleton;
    engine::Ref<game::HauntedHouseCoffinScript> coffin;
    std::vector<engine::Ref<game::HauntedHouseZombieHandScript>> zombies;

    HouseScene() : BenchPlayScene(10, true) {
        game::hauntedhouse::stats = {};
        game::hauntedhouse::cryptTally = {};
        boss = OpenStageWithBoss(game::StageID::HauntedHouse);
        FillRingsWith(engine::Resources::LoadPrefab("prefabs/stages/playground/SandThrow"));
        if (!stage) return;
        witch = stage->GetComponentInChildren<game::WitchAttackScript>();
        skeleton = stage->GetComponentInChildren<game::HauntedHouseSkeletonHandScript>();
        coffin = stage->GetComponentInChildren<game::HauntedHouseCoffinScript>();
        for (auto* zombie : stage->GetComponentsInChildren<game::HauntedHouseZombieHandScript>()) zombies.emplace_back(zombie);
        if (skeleton) {
            skeleton->hiddenTimeBase = 1.0f;
            skeleton->hiddenTimeJitter = 0.0f;
        }
    }
    bool Complete() const { return stage && boss && witch && skeleton && coffin && zombies.size() == 2; }

    void Play(int frame) {
        if (!stage) return;
        for (game::BatAttackScript* bat : stage->GetComponentsInChildren<game::BatAttackScript>()) {
            if (bat->canAttack) bat->ClickAction(bat->transform().position(), bat->transform().position());
        }
        if (witch && frame % 600 == 0) witch->ShootDown();
        game::BossScript* now = game::PlayScene::CurrentBoss();
        if (now != nullptr) now->currentHP = now->maxHP;  // no knock-outs, the same boss all along
        if (skeleton && !skeleton->isDown) skeleton->ClickAction({}, {});
        if (coffin && frame % 180 == 0) {
            if (!coffin->isOpen) coffin->ClickAction({}, {});
            if (coffin->isOpen && !coffin->isBusy && now != nullptr && !now->isBusy) coffin->StartBossMonsterize();
        }
        if (frame % 60 == 0 && !zombies.empty()) {
            if (auto* zombie = zombies[static_cast<std::size_t>(frame / 60) % zombies.size()].Get()) {
                if (now != nullptr && now->body) {
                    zombie->DoZombieAttack(now->body->transform().position() + engine::Vector3{0.2f, 0.0f, 0.0f});
                }
                zombie->RegisterHitHandler();
            }
        }
    }
};

/// range(0): seconds of play before the frames measured.
void BM_HauntedHouseResidentsAtWork(benchmark::State& state) {
    HouseScene house;
    if (!house.Complete()) {
        state.SkipWithError("no haunted house, boss or resident");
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
    const auto& crypt = game::hauntedhouse::cryptTally;
    state.counters["objects"] = static_cast<double>(house.scene->ObjectCount());
    state.counters["liveThrown"] = static_cast<double>(stats.LiveThrown());
    state.counters["owlThrows"] = static_cast<double>(stats.owlThrows);
    state.counters["witchAttacks"] = static_cast<double>(stats.witchThrows + stats.witchDrops);
    state.counters["batFlights"] = static_cast<double>(stats.batFlights);
    state.counters["fingersFired"] = static_cast<double>(crypt.fingersFired);
    state.counters["coffinMonsters"] = static_cast<double>(crypt.coffinMonsters);
    state.counters["zombieSwipes"] = static_cast<double>(crypt.zombieSwipes);
    state.counters["zombiePulls"] = static_cast<double>(crypt.zombiePulls);
}
BENCHMARK(BM_HauntedHouseResidentsAtWork)->Arg(60)->Arg(600)->Unit(benchmark::kMillisecond)->Iterations(300);

}  // namespace

BENCHMARK_MAIN();
