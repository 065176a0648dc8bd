// The arcade with every machine at work and every weapon ring full: fireballs crossing the hall,
// the laser firing its bolts, the moles rising with hammers coming down on them, the ball thrown
// about, then the pinball flipping the boss until it dunks him into the hoop. Stepped by physics
// and drawn by nothing; reports the cost of one frame.
#include <benchmark/benchmark.h>

#include "BenchPlayScene.h"
#include "game/boss/BodyPart.h"
#include "game/stages/arcade/ArcadeBallStageObjectScript.h"
#include "game/stages/arcade/ArcadeHadokenInsertCoinScript.h"
#include "game/stages/arcade/ArcadeHadokenStageObjectScript.h"
#include "game/stages/arcade/ArcadeLaserGunInsertCoinScript.h"
#include "game/stages/arcade/ArcadeLaserGunStageObjectScript.h"
#include "game/stages/arcade/ArcadeMoleInsertCoinScript.h"
#include "game/stages/arcade/ArcadeMoleStageObjectScript.h"
#include "game/stages/arcade/ArcadePinballInsertCoinScript.h"
#include "game/stages/arcade/ArcadePinballStageObjectScript.h"
#include "game/stages/arcade/ArcadeStageScript.h"
#include "game/state/GameModel.h"
#include "game/state/PlayerInfo.h"

namespace {

using bench::kFrame;

struct ArcadeScene : bench::BenchPlayScene {
    engine::Ref<game::BossScript> boss;

    ArcadeScene() : BenchPlayScene(5, true) {
        boss = OpenStageWithBoss(game::StageID::Arcade);
        // Handfuls of sand (a plain weapon object) hanging over the floor in every ring.
        FillRingsWith(engine::Resources::LoadPrefab("prefabs/stages/playground/SandThrow"));
        if (game::GameModel* model = game::GameModel::instance.Get()) model->playerInfo().SetCoins(100000.0f);
        RunFrames(10);
    }

    template <typename T>
    T* Prop() const {
        return stage ? stage->GetComponentInChildren<T>() : nullptr;
    }
    void Pay() {
        for (auto* slot : stage->GetComponentsInChildren<game::ArcadeMachineInsertCoinScript>()) slot->InsertCoinAction();
    }
    /// The machines' taps of one frame: a fireball a second, the laser when it is idle, every risen
    /// mole, a throw of the ball now and then.
    void Play(int frame) {
        if (frame % 60 == 0) {
            Pay();
            if (auto* button = Prop<game::ArcadeHadokenStageObjectScript>()) button->ClickAction({}, {});
            if (auto* gun = Prop<game::ArcadeLaserGunStageObjectScript>()) gun->ClickAction({}, {});
        }
        for (auto* mole : stage->GetComponentsInChildren<game::ArcadeMoleStageObjectScript>()) {
            if (mole->isClickable) mole->ClickAction({}, {});
        }
        if (frame % 90 == 0) {
            if (auto* ball = Prop<game::ArcadeBallStageObjectScript>()) ball->SwipeAction({0.3f, 1.0f}, 0.6f);
        }
    }
};

void BM_ArcadeMachinesWithFullRings(benchmark::State& state) {
    ArcadeScene hall;
    if (!hall.stage || !hall.boss) {
        state.SkipWithError("no arcade or boss");
        return;
    }
    // A ball about from the start rather than after a minute.
    if (auto* arcade = hall.stage->GetComponent<game::ArcadeStageScript>()) {
        if (arcade->ballPrefab) {
            engine::GameObject* ball = engine::Object::Instantiate(arcade->ballPrefab.Get(), {0, 0, -0.5f}, engine::Quaternion::identity);
            ball->transform().SetParent(&arcade->transform());
        }
    }
    state.counters["objectsAtStart"] = static_cast<double>(hall.scene->ObjectCount());
    int frame = 0;
    for (auto _ : state) {
        hall.Play(frame++);
        hall.scene->RunFrame(kFrame);
    }
    state.counters["objects"] = static_cast<double>(hall.scene->ObjectCount());
}
BENCHMARK(BM_ArcadeMachinesWithFullRings)->Unit(benchmark::kMillisecond)->MinTime(3.0);

// The pinball's part: the table up, the boss put on the flipper and flipped every half second,
// each tenth flip dunking him into the hoop (and the hoop releasing him at once for the next).
void BM_ArcadePinballDunks(benchmark::State& state) {
    ArcadeScene hall;
    auto* slot = hall.Prop<game::ArcadePinballInsertCoinScript>();
    auto* flipper = hall.Prop<game::ArcadePinballStageObjectScript>();
    if (!hall.boss || slot == nullptr || flipper == nullptr || !flipper->flipPoint) {
        state.SkipWithError("no pinball or boss");
        return;
    }
    slot->gameDuration = 1e6f;
    slot->InsertCoinAction();
    hall.RunFrames(70);
    int frame = 0;
    for (auto _ : state) {
        if (frame % 30 == 0 && !flipper->isDunking() && hall.boss->body) {
            const engine::Vector3 at = flipper->flipPoint->position();
            hall.boss->body->transform().SetPosition({at.x, at.y + 0.1f, -0.5f});
            flipper->ClickAction({}, {});
        }
        ++frame;
        hall.scene->RunFrame(kFrame);
    }
    state.counters["dunks"] = static_cast<double>(game::arcade::tally.dunks);
}
BENCHMARK(BM_ArcadePinballDunks)->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace

BENCHMARK_MAIN();
