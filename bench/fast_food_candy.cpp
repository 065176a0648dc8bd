// The diner and the candy shop at their busiest, every weapon ring full of objects on the floor:
// in the diner the boss fried again and again, meals served every second, cubes poured and a mouse
// always running; in the candy shop a shower every three seconds, gumballs shot, the big candy
// swung into the boss (a fresh one whenever it breaks) and Muzzo up and live. Stepped by physics
// and tweens and drawn by nothing; reports the cost of one frame.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "BenchPlayScene.h"
#include "engine/physics/Rigidbody.h"
#include "game/boss/BodyPart.h"
#include "game/stages/candy/CandyShopBackgroundCandiesScript.h"
#include "game/stages/candy/CandyShopCandyWeaponScript.h"
#include "game/stages/candy/CandyShopMuzzoScript.h"
#include "game/stages/candy/CandyShopNames.h"
#include "game/stages/candy/CandyShopStageScript.h"
#include "game/stages/fastfood/FastFoodDeepFryerScript.h"
#include "game/stages/fastfood/FastFoodMenuInsertCoinScript.h"
#include "game/stages/fastfood/FastFoodMouseTileScript.h"
#include "game/stages/fastfood/FastFoodNames.h"
#include "game/stages/fastfood/FastFoodSodaFountainStageObjectScript.h"

namespace {

using bench::kFrame;

struct DinerScene : bench::BenchPlayScene {
    engine::Ref<game::BossScript> boss;
    engine::Ref<game::FastFoodDeepFryerScript> fryer;
    engine::Ref<game::FastFoodMenuInsertCoinScript> board;
    engine::Ref<game::FastFoodSodaFountainStageObjectScript> fountain;
    engine::Ref<game::FastFoodMouseTileScript> tile;

    DinerScene() : BenchPlayScene(11, true) {
        boss = OpenStageWithBoss(game::StageID::FastFood);
        FillRingsWith(engine::Resources::LoadPrefab("prefabs/stages/playground/SandThrow"));
        RunFrames(10);
        if (!stage) return;
        fryer = stage->GetComponentInChildren<game::FastFoodDeepFryerScript>();
        board = stage->GetComponentInChildren<game::FastFoodMenuInsertCoinScript>();
        fountain = stage->GetComponentInChildren<game::FastFoodSodaFountainStageObjectScript>();
        tile = stage->GetComponentInChildren<game::FastFoodMouseTileScript>();
        if (tile) tile->ClickAction({}, {});
        RunFrames(30);
    }

    /// A fry whenever the fryer is free, a meal every second, a cube every two, a mouse let loose
    /// at each peek (the peek brought forward).
    void Play(int frame) {
        if (fryer && !fryer->isFrying && frame % 60 == 0) fryer->StartBossFryer();
        if (board && frame % 60 == 30) board->ServeMeal();
        if (fountain && frame % 120 == 0) fountain->ClickAction({}, {});
        if (tile) {
            if (!tile->isPeeking) tile->waitTimer = std::min(tile->waitTimer, 0.5f);
            if (tile->isPeeking && tile->isClickable && frame % 10 == 0) tile->ClickAction({}, {});
        }
        if (boss) boss->currentHP = boss->maxHP;
    }
};

void BM_DinerFryMealsCubesAndTheMouseRingsFull(benchmark::State& state) {
    DinerScene diner;
    if (!diner.stage || !diner.boss || !diner.fryer || !diner.board || !diner.fountain || !diner.tile) {
        state.SkipWithError("no diner, boss or props");
        return;
    }
    game::fastfood::tally = {};
    state.counters["objectsAtStart"] = static_cast<double>(diner.scene->ObjectCount());
    int frame = 0;
    for (auto _ : state) {
        diner.Play(frame++);
        diner.scene->RunFrame(kFrame);
    }
    state.counters["objects"] = static_cast<double>(diner.scene->ObjectCount());
    state.counters["fries"] = static_cast<double>(game::fastfood::tally.fries);
    state.counters["meals"] = static_cast<double>(game::fastfood::tally.mealsServed);
    state.counters["mice"] = static_cast<double>(game::fastfood::tally.miceCaught);
}
BENCHMARK(BM_DinerFryMealsCubesAndTheMouseRingsFull)->Unit(benchmark::kMillisecond)->MinTime(3.0);

struct ShopScene : bench::BenchPlayScene {
    engine::Ref<game::BossScript> boss;
    engine::Ref<game::CandyShopStageScript> shop;

    ShopScene() : BenchPlayScene(12, true) {
        boss = OpenStageWithBoss(game::StageID::CandyShop);
        FillRingsWith(engine::Resources::LoadPrefab("prefabs/stages/playground/SandThrow"));
        RunFrames(10);
        shop = stage ? stage->GetComponent<game::CandyShopStageScript>() : nullptr;
        if (!shop || !shop->shopCharacter) return;
        shop->shopCharacter->ShowMuzzo();
        RunFrames(90);  // up and live
    }

    /// A shower every 3 s, a gumball every second, the big candy swung into the boss each frame
    /// (a fresh one from the shelf whenever it breaks).
    void Play(int frame) {
        if (!shop) return;
        if (frame % 180 == 0) shop->HandleCandyButton();
        if (frame % 60 == 20) shop->EjectGumball();
        if (auto* shelf = shop->backgroundCandies.Get(); shelf != nullptr && shelf->isAvailable) shelf->ClickAction({}, {});
        if (boss && boss->body) {
            for (auto* candy : scene->FindObjectsOfType<game::CandyShopCandyWeaponScript>()) {
                if (candy->isDestroyed) continue;
                const engine::Vector3 at = boss->body->transform().position();
                candy->transform().SetPosition({at.x - 0.3f, at.y, -0.54f});
                if (auto* body = candy->GetComponent<engine::Rigidbody>()) body->SetVelocity({12.0f, 0.0f, 0.0f});
            }
        }
        if (boss) boss->currentHP = boss->maxHP;
    }
};

void BM_CandyShopShowersGumballsBigCandyAndMuzzoRingsFull(benchmark::State& state) {
    ShopScene shop;
    if (!shop.stage || !shop.boss || !shop.shop || !shop.shop->shopCharacter || !shop.shop->shopCharacter->isShown) {
        state.SkipWithError("no candy shop, boss or Muzzo");
        return;
    }
    game::candyshop::tally = {};
    state.counters["objectsAtStart"] = static_cast<double>(shop.scene->ObjectCount());
    int frame = 0;
    for (auto _ : state) {
        shop.Play(frame++);
        shop.scene->RunFrame(kFrame);
    }
    state.counters["objects"] = static_cast<double>(shop.scene->ObjectCount());
    state.counters["showers"] = static_cast<double>(game::candyshop::tally.showers);
    state.counters["candyBreaks"] = static_cast<double>(game::candyshop::tally.bigCandyBreaks);
}
BENCHMARK(BM_CandyShopShowersGumballsBigCandyAndMuzzoRingsFull)->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace

BENCHMARK_MAIN();
