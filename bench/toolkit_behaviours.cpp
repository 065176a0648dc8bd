// Frame cost of the small behaviours a busy scene carries (rotating wheels, shakers, followers,
// bats, ropes, generators) and the cost of opening and closing a panel from its prefab file.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/tween/TweenSystem.h"
#include "game/toolkit/AutoRotateScript.h"
#include "game/toolkit/AutoShakeScript.h"
#include "game/toolkit/BounceScript.h"
#include "game/toolkit/FollowTransformScript.h"
#include "game/toolkit/OrloScaledRopeScript.h"
#include "game/toolkit/OrloTool.h"
#include "game/toolkit/PanelScript.h"
#include "game/toolkit/PrefabGenerator2.h"
#include "game/toolkit/RageModeBat.h"

namespace {

// Times two workloads by driving a scene by hand, one fixed step of 1/60 at a time. The first
// fills a scene with groups of linked behaviours and measures a steady frame; the second opens a
// confirmation panel, answers it with yes and runs frames in between. Both run a frame before
// their loop, so work done once at the start stays out of the figures, and both switch log
// printing off so that output is not timed.
constexpr double frame = 1.0 / 60.0;

// range(0) groups of one of each behaviour.
void BehavioursFrame(benchmark::State& state) {
    engine::Log::SetPrintEnabled(false);
    // A fixed seed makes the random draws repeat from run to run, so timings stay comparable.
    engine::Random::InitState(7);
    engine::Scene scene;
    scene.AddSystem(std::make_unique<engine::TweenSystem>());
    engine::GameObject& spark = scene.CreatePrefab("spark");
    // A group is six objects (wheel, follower, bat, rope, hook and generator), so a range of 1000
    // gives 6000 objects that share one spark prefab.
    for (int i = 0; i < state.range(0); ++i) {
        engine::GameObject& wheel = scene.CreateGameObject("wheel");
        wheel.AddComponent<game::AutoRotateScript>()->isPingPong = true;
        wheel.AddComponent<game::AutoShakeScript>()->shakeInterval = 0.05;
        wheel.AddComponent<game::BounceScript>()->moveOffset = {0.0f, 0.1f, 0.0f};
        scene.CreateGameObject("follower").AddComponent<game::FollowTransformScript>()->SetFollowTransform(&wheel.transform());
        scene.CreateGameObject("bat").AddComponent<game::RageModeBat>();
        auto* rope = scene.CreateGameObject("rope").AddComponent<game::OrloScaledRopeScript>();
        rope->ropeStart = wheel;
        rope->ropeEnd = scene.CreateGameObject("hook");
        rope->isActive = true;
        rope->updateInterval = 0.0;
        auto* generator = scene.CreateGameObject("generator").AddComponent<game::PrefabGenerator2>();
        generator->prefabs = {spark};
        generator->amountPerCycle = 1;
        generator->cyclePeriod = 1000.0f;  // spawning is measured elsewhere (Instantiate)
    }
    scene.RunFrame(frame);
    for (auto _ : state) scene.RunFrame(frame);
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0) * 8);
}
BENCHMARK(BehavioursFrame)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

void OpenAndCloseConfirmationPanel(benchmark::State& state) {
    engine::Log::SetPrintEnabled(false);
    // Must come before the first panel is created, since the panel's file is found through this
    // configuration.
    engine::Resources::Configure({BRAKKEL_DATA_DIR, {}});
    engine::Scene scene;
    engine::GameObject& root = scene.CreateGameObject("PanelRoot");
    game::OrloTool::InitPanels(&root);
    // The first panel loads the file and its sprites; the loop measures the panels after it.
    engine::Object::Destroy(game::OrloTool::CreateConfirmationPanel({}, {}, {}, "Title", "Body", "Yes", "No")->gameObject());
    scene.RunFrame(frame);
    for (auto _ : state) {
        game::PanelScript* panel = game::OrloTool::CreateConfirmationPanel({}, {}, {}, "Title", "Body", "Yes", "No");
        // The new panel gets a frame while open and another after the tap, so one iteration costs
        // two frames plus the creation and the tap.
        scene.RunFrame(frame);
        panel->YesTapped();
        scene.RunFrame(frame);
    }
    // The panel root belongs to the local scene, while the panel state is static and outlives it,
    // so it is reset before the scene goes.
    game::OrloTool::ResetPanels();
}
BENCHMARK(OpenAndCloseConfirmationPanel)->Unit(benchmark::kMicrosecond);

}  // namespace
BENCHMARK_MAIN();
