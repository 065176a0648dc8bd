// The fish market at its busiest, every weapon ring full of objects on the floor: the boss throws
// with both hands every 3 s (each item cracking the screen and spilling coins), an octopus launched
// every 5 s (every other one on fire), a sea creature from the tray every half second, the crate
// opened and shut every half second with a fish whenever its chance falls, and a coffee cup swiped
// at him every second, breaking into shards. Stepped by physics and tweens and drawn by nothing;
// reports the cost of one frame after one minute and after ten minutes of that play, so what
// piles up (creatures, fish, shards, loose octopi, cracks, coins) shows as a rise.
#include <benchmark/benchmark.h>

#include "BenchPlayScene.h"
#include "game/boss/BodyPart.h"
#include "game/state/GameModel.h"
#include "game/stages/fishmarket/FishMarketCatchTrayScript.h"
#include "game/stages/fishmarket/FishMarketCoffeeManagerScript.h"
#include "game/stages/fishmarket/FishMarketCrateScript.h"
#include "game/stages/fishmarket/FishMarketItemScript.h"
#include "game/stages/fishmarket/FishMarketNames.h"
#include "game/stages/fishmarket/FishMarketOctopusCanScript.h"
#include "game/stages/fishmarket/FishMarketStageScript.h"

namespace {

using bench::kFrame;
using Hand = game::FishMarketStageScript::Hand;

struct MarketScene : bench::BenchPlayScene {
    engine::Ref<game::BossScript> boss;
    engine::Ref<game::FishMarketStageScript> market;
    engine::Ref<game::FishMarketCatchTrayScript> tray;
    engine::Ref<game::FishMarketCrateScript> crate;
    engine::Ref<game::FishMarketCoffeeManagerScript> stand;
    engine::Ref<game::FishMarketOctopusCanScript> can;

    MarketScene() : BenchPlayScene(14, true) {
        boss = OpenStageWithBoss(game::StageID::FishMarket);
        FillRingsWith(engine::Resources::LoadPrefab("prefabs/stages/playground/SandThrow"));
        RunFrames(10);
        if (!stage) return;
        market = stage->GetComponent<game::FishMarketStageScript>();
        tray = stage->GetComponentInChildren<game::FishMarketCatchTrayScript>();
        crate = stage->GetComponentInChildren<game::FishMarketCrateScript>();
        stand = stage->GetComponentInChildren<game::FishMarketCoffeeManagerScript>();
        can = stage->GetComponentInChildren<game::FishMarketOctopusCanScript>();
        if (market) {
            // The bench throws by itself: the clock's own attacks stay out of the way.
            market->attackDelayMin = market->attackDelayMax = 1.0e6f;
            for (const auto& item : market->items) {
                if (auto* goods = item ? item->GetComponent<game::FishMarketItemScript>() : nullptr) goods->cooldownTime = 1.0f;
            }
        }
        if (stand) stand->respawnDelay = 1.0f;
        if (can) can->ClickAction({}, {});
        RunFrames(30);
    }
    bool Ready() const { return stage && boss && market && tray && crate && stand && can; }

    void Play(int frame) {
        if (frame % 180 == 0) {
            market->StartCoroutine(market->throwItem(frame / 180 % 2, Hand::Right, 0.0f));
            market->StartCoroutine(market->throwItem(2 + frame / 180 % 2, Hand::Left, game::FishMarketStageScript::kSecondHandDelay));
        }
        if (frame % 300 == 0) {
            can->isFlaming = frame % 600 == 0;
            if (const engine::Transform* head = play->GetBossHeadTransform()) can->ApplyStageObjectAction(&head->gameObject());
        }
        if (frame % 30 == 0) tray->SendNext();
        if (frame % 30 == 15) {
            crate->canLaunchFish = true;
            crate->ClickAction({}, {});
        }
        if (frame % 60 == 0 && !stand->isTaken) stand->SwipeAction({0.3f, 0.1f}, 1.0f);
        if (boss) boss->currentHP = boss->maxHP;  // no knock-outs: the same boss all along
        if (game::GameModel* model = game::GameModel::instance.Get()) model->playerInfo().SetCoins(1000.0f);
    }
};

/// One frame of the busy market after state.range(0) minutes of it.
void BM_FishMarketBusyAfterMinutes(benchmark::State& state) {
    MarketScene market;
    if (!market.Ready()) {
        state.SkipWithError("no fish market, boss or props");
        return;
    }
    game::fishmarket::tally = {};
    const int warmUp = static_cast<int>(state.range(0)) * 60 * 60;
    int frame = 0;
    for (; frame < warmUp; ++frame) {
        market.Play(frame);
        market.scene->RunFrame(kFrame);
    }
    state.counters["objectsAtStart"] = static_cast<double>(market.scene->ObjectCount());
    for (auto _ : state) {
        market.Play(frame++);
        market.scene->RunFrame(kFrame);
    }
    const auto& tally = game::fishmarket::tally;
    state.counters["objects"] = static_cast<double>(market.scene->ObjectCount());
    state.counters["throws"] = tally.bossThrows;
    state.counters["screenHits"] = tally.screenHits;
    state.counters["wigs"] = tally.octopusLanded;
    state.counters["wigsBurnt"] = tally.wigsBurnt;
    state.counters["crateFish"] = tally.crateFish;
    state.counters["cupHits"] = tally.cupHits;
    int creatures = 0;
    for (const int hits : tally.creatureHits) creatures += hits;
    state.counters["creatureHits"] = creatures;
}
// Ten seconds of play timed after the warm-up (long enough for every prop's cycle to come round).
BENCHMARK(BM_FishMarketBusyAfterMinutes)->Arg(1)->Arg(10)->ArgName("minutes")->Unit(benchmark::kMillisecond)->Iterations(600);

}  // namespace

BENCHMARK_MAIN();
