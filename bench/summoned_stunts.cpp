// The stunt weapons at their busiest at once on the classroom stage with the boss, every weapon ring
// full: fifteen party speakers playing and blasting, pianos dropping one after another, a black
// hole pulling and a cauldron's brew. Reports the cost of one frame, the physics step alone on the
// same world, and that step against bare Bullet holding the same bodies and joints.
#include <benchmark/benchmark.h>

#include "BenchPlayScene.h"
#include "bench/BareBulletWorld.h"
#include "engine/audio/AudioClip.h"
#include "game/toolkit/DraggableObject.h"
#include "game/weapons/summoned/piano/PianoWeaponScript.h"
#include "game/weapons/summoned/speakers/SpeakersWeaponScript.h"
#include "game/weapons/summoned/ufo/UFOBlackHolePSScript.h"

namespace {

using engine::GameObject;
using engine::Vector3;

using bench::kFrame;
constexpr float kForever = 1.0e6f;
constexpr int kSpeakers = 15;

GameObject* Summon(const char* name, const Vector3& at, bool keep = true) {
    GameObject* prefab = engine::Resources::LoadPrefab(std::string("prefabs/weapons/summoned/") + name);
    GameObject* made = prefab != nullptr ? game::WeaponManagerHandler::InstantiateWeapon(prefab) : nullptr;
    if (made == nullptr) return nullptr;
    auto* weapon = made->GetComponent<game::WeaponScript>();
    if (keep) weapon->lifetime = kForever;
    weapon->InitWeaponScript(at, 1);
    return made;
}

struct StuntsScene : bench::BenchPlayScene {
    std::vector<engine::Ref<game::SpeakersWeaponScript>> speakers;
    engine::Ref<game::UFOBlackHolePSScript> hole;
    int frame = 0;

    StuntsScene() : BenchPlayScene(9, true) {
        OpenStageWithBoss(game::StageID::Classroom);
        FillRingsWith(engine::Resources::LoadPrefab("prefabs/weapons/thrown/BananaPeelGround"));
        for (int i = 0; i < kSpeakers; ++i) {
            const float x = -1.4f + 0.2f * static_cast<float>(i);
            if (GameObject* made = Summon("PartySpeaker", {x, -0.5f, -0.54f})) {
                auto* speaker = made->GetComponent<game::SpeakersWeaponScript>();
                speaker->musicTime = kForever;
                speakers.emplace_back(speaker);
            }
        }
        Summon("WitchCauldron", {0.9f, -0.6f, -0.54f});
        if (GameObject* made = Summon("UFOBlackHole", {0.3f, 0.5f, -0.54f})) hole = made->GetComponent<game::UFOBlackHolePSScript>();
        RunFrames(300);  // the hole glides in, its bursts are over and it pulls
    }

    void Frame() {
        for (auto& speaker : speakers) {
            if (speaker && speaker->draggable) speaker->draggable->isBeingDragged = true;
        }
        // A new piano every second, the oldest hopping away as the ring takes them.
        if (frame++ % 60 == 0) Summon("Piano", {-0.8f + 0.4f * static_cast<float>((frame / 60) % 5), 2.0f, -0.54f}, false);
        scene->RunFrame(kFrame);
    }
};

void BM_StuntsAtTheirBusiest(benchmark::State& state) {
    StuntsScene room;
    if (!room.stage || room.speakers.size() != kSpeakers || !room.hole) {
        state.SkipWithError("the classroom or a set-piece prefab did not load");
        return;
    }
    state.counters["objectsAtStart"] = static_cast<double>(room.scene->ObjectCount());
    for (auto _ : state) room.Frame();
    state.counters["objects"] = static_cast<double>(room.scene->ObjectCount());
    state.counters["pulling"] = room.hole && room.hole->isPulling ? 1.0 : 0.0;
}
BENCHMARK(BM_StuntsAtTheirBusiest)->Unit(benchmark::kMillisecond)->Iterations(120)->Repetitions(9)->ReportAggregatesOnly(true);

void BM_StuntsPhysicsStepOnly(benchmark::State& state) {
    StuntsScene room;
    for (auto _ : state) engine::PhysicsWorld::Instance().Step(0.02f);
}
BENCHMARK(BM_StuntsPhysicsStepOnly)->Unit(benchmark::kMillisecond)->MinTime(3.0);

// Our step and bare Bullet's from the same moment (see bench::CompareWithBare).
void BM_StuntsLayerVersusBare(benchmark::State& state) {
    StuntsScene room;
    bench::BareBulletWorld bare(*room.scene, btVector3(0, -9.8f, 0), bench::PoolsOf(state));
    bench::CompareWithBare(state, [] { engine::PhysicsWorld::Instance().Step(0.02f); }, bare);
}
BENCHMARK(BM_StuntsLayerVersusBare)->Unit(benchmark::kMillisecond)->Iterations(30)->Apply(bench::BothPools);

}  // namespace

BENCHMARK_MAIN();
