// The hallway and the garage at their busiest, every weapon ring full of objects on the floor:
// in the hallway every locker unlocked and swung open and shut by turns, the boss put beside the
// classroom door and flung along the lockers by it every three seconds; in the garage the car
// wrecked and hit again and again, shedding junk (its broken parts, glass and junk left to fall).
// Stepped by physics and tweens and drawn by nothing; reports the cost of one frame.
#include <benchmark/benchmark.h>

#include "BenchPlayScene.h"
#include "game/stages/garage/GarageCarScript.h"
#include "game/stages/garage/GarageNames.h"
#include "game/stages/garage/GarageStageScript.h"
#include "game/stages/hallway/HallwayDoorScript.h"
#include "game/stages/hallway/HallwayLockerScript.h"
#include "game/stages/hallway/HallwayNames.h"

namespace {

using bench::kFrame;

struct HallwayScene : bench::BenchPlayScene {
    engine::Ref<game::BossScript> boss;
    engine::Ref<game::HallwayDoorScript> door;
    std::vector<engine::Ref<game::HallwayLockerScript>> lockers;

    HallwayScene() : BenchPlayScene(9, true) {
        game::HallwayLockerScript::ResetShared();
        boss = OpenStageWithBoss(game::StageID::Hallway);
        FillRingsWith(engine::Resources::LoadPrefab("prefabs/stages/playground/SandThrow"));
        RunFrames(10);
        if (!stage) return;
        door = stage->GetComponentInChildren<game::HallwayDoorScript>();
        for (auto* locker : stage->GetComponentsInChildren<game::HallwayLockerScript>()) {
            locker->Unlock();
            lockers.emplace_back(locker);
        }
        RunFrames(70);  // every door ajar and settled
    }
    ~HallwayScene() { game::HallwayLockerScript::ResetShared(); }
    HallwayScene(const HallwayScene&) = delete;
    HallwayScene& operator=(const HallwayScene&) = delete;

    /// A locker swung every few frames (each opened, then shut on its next turn); the boss beside
    /// the door and the door slammed into him every 3 s.
    void Play(int frame) {
        if (frame % 4 == 0 && !lockers.empty()) {
            auto& locker = lockers[static_cast<std::size_t>(frame / 4) % lockers.size()];
            if (locker && !locker->Open(0.2f)) locker->Close(0.2f);
        }
        if (frame % 180 == 0 && door && boss) {
            if (!door->isClosed) door->ClickAction({}, {});
            boss->transform().SetPosition({-1.1f, 0.0f, -0.5f});
        }
        if (frame % 180 == 2 && door && door->isClosed) door->ClickAction({}, {});
        if (boss) boss->currentHP = boss->maxHP;
    }
};

void BM_HallwayLockersSwingingADoorThrowRingsFull(benchmark::State& state) {
    HallwayScene hall;
    if (!hall.stage || !hall.boss || !hall.door || hall.lockers.empty()) {
        state.SkipWithError("no hallway, boss, door or lockers");
        return;
    }
    game::hallway::tally = {};
    state.counters["objectsAtStart"] = static_cast<double>(hall.scene->ObjectCount());
    int frame = 0;
    for (auto _ : state) {
        hall.Play(frame++);
        hall.scene->RunFrame(kFrame);
    }
    state.counters["objects"] = static_cast<double>(hall.scene->ObjectCount());
    state.counters["throws"] = static_cast<double>(game::hallway::tally.doorThrows);
    state.counters["openings"] = static_cast<double>(game::hallway::tally.lockersOpened);
}
BENCHMARK(BM_HallwayLockersSwingingADoorThrowRingsFull)->Unit(benchmark::kMillisecond)->MinTime(3.0);

struct GarageScene : bench::BenchPlayScene {
    engine::Ref<game::BossScript> boss;
    engine::Ref<game::GarageCarScript> car;

    GarageScene() : BenchPlayScene(10, true) {
        boss = OpenStageWithBoss(game::StageID::Garage);
        FillRingsWith(engine::Resources::LoadPrefab("prefabs/stages/playground/SandThrow"));
        RunFrames(10);
        const auto* garage = stage ? stage->GetComponent<game::GarageStageScript>() : nullptr;
        car = garage && garage->car ? garage->car->GetComponent<game::GarageCarScript>() : nullptr;
        if (!car) return;
        // Every part broken step by step (their pieces thrown off), then the wreck.
        for (int step = 0; step < 18 * car->hitsPerStep; ++step) {
            car->hitCar(1);
            if (step % car->hitsPerStep == 0) RunFrames(2);
        }
        RunFrames(30);
    }

    /// A step's worth of hits every 12 frames: junk one time in two, each piece living 5 s.
    void Play(int frame) {
        if (car && frame % 12 == 0) car->hitCar(car->hitsPerStep);
        if (boss) boss->currentHP = boss->maxHP;
    }
};

void BM_GarageWreckedCarSheddingJunkRingsFull(benchmark::State& state) {
    GarageScene garage;
    if (!garage.stage || !garage.boss || !garage.car || !garage.car->isWrecked) {
        state.SkipWithError("no garage, boss or wrecked car");
        return;
    }
    game::garage::tally = {};
    state.counters["objectsAtStart"] = static_cast<double>(garage.scene->ObjectCount());
    int frame = 0;
    for (auto _ : state) {
        garage.Play(frame++);
        garage.scene->RunFrame(kFrame);
    }
    state.counters["objects"] = static_cast<double>(garage.scene->ObjectCount());
    state.counters["junk"] = static_cast<double>(game::garage::tally.junkShed);
}
BENCHMARK(BM_GarageWreckedCarSheddingJunkRingsFull)->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace

BENCHMARK_MAIN();
