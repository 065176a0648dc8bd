// The playground with every prop at work and every weapon ring full: the truck driving its route,
// the four sand piles out, the seesaw tipping, the swing tire swinging with the boss in it, the
// poop maker flying and a shower of poop falling, handfuls of sand filling the rings. Stepped by
// physics and drawn by nothing; reports the cost of one frame.
#include <benchmark/benchmark.h>

#include "BenchPlayScene.h"
#include "game/stages/playground/PlaygroundBucketScript.h"
#include "game/stages/playground/PlaygroundPoopMakerScript.h"
#include "game/stages/playground/PlaygroundPoopScript.h"
#include "game/stages/playground/PlaygroundPylonScript.h"
#include "game/stages/playground/PlaygroundSeesawScript.h"
#include "game/stages/playground/PlaygroundSwingTireScript.h"

namespace {

using bench::kFrame;

struct PlaygroundScene : bench::BenchPlayScene {
    engine::Ref<game::BossScript> boss;

    PlaygroundScene() : BenchPlayScene(5, true) {
        boss = OpenStageWithBoss(game::StageID::Playground);
        // Handfuls of sand hanging over the floor in every ring.
        FillRingsWith(engine::Resources::LoadPrefab("prefabs/stages/playground/SandThrow"));
        RunFrames(10);
        SetEveryPropGoing();
        RunFrames(30);
    }

    template <typename T>
    T* Prop() const {
        return stage ? stage->GetComponentInChildren<T>() : nullptr;
    }
    void SetEveryPropGoing() {
        if (auto* pylon = Prop<game::PlaygroundPylonScript>()) pylon->SwipeAction({0.0f, 1.0f}, 1.0f);
        if (auto* bucket = Prop<game::PlaygroundBucketScript>()) {
            for (int i = 0; i < 5; ++i) bucket->ClickAction({}, {});
        }
        if (auto* maker = Prop<game::PlaygroundPoopMakerScript>()) {
            maker->DoFlyAction(5.0f);
            maker->DoAttackedAction();
        }
        if (auto* tire = Prop<game::PlaygroundSwingTireScript>()) {
            if (boss) {  // the boss dragged in: his head fixed in the tire
                tire->AttachBossToSwing();
                tire->SetIsBossInSwing(true);
            }
            tire->ClickAction({}, {});
        }
    }
};

void BM_PlaygroundEveryPropWithFullRings(benchmark::State& state) {
    PlaygroundScene yard;
    if (!yard.stage || !yard.boss) {
        state.SkipWithError("no playground or boss");
        return;
    }
    auto* seesaw = yard.Prop<game::PlaygroundSeesawScript>();
    auto* tire = yard.Prop<game::PlaygroundSwingTireScript>();
    state.counters["objectsAtStart"] = static_cast<double>(yard.scene->ObjectCount());
    int frame = 0;
    for (auto _ : state) {
        // The seesaw tips every half second and the tire takes a push every second.
        if (seesaw != nullptr && frame % 30 == 0) seesaw->ClickAction({}, {});
        if (tire != nullptr && frame % 60 == 0 && !tire->isBossInSwing()) tire->ClickAction({}, {});
        ++frame;
        yard.scene->RunFrame(kFrame);
    }
    state.counters["objects"] = static_cast<double>(yard.scene->ObjectCount());
}
BENCHMARK(BM_PlaygroundEveryPropWithFullRings)->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace

BENCHMARK_MAIN();
