// The traps and bombs at their fullest in the classroom with the boss, every weapon ring full:
// eight landmines stacked into a linked tower, ten sticky bombs stuck on him, ten C4 charges on
// the floor, 24 chocolate droppings lying about, six balloons tied to his six parts lifting him and
// a fire hydrant's jet on him, all from the game's own prefabs with their fuses and lifetimes held
// off, stepped by physics and tweens and drawn by nothing. Reports a frame (within 4 ms), and our
// physics step against bare Bullet holding the same bodies and joints.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "BenchPlayScene.h"
#include "bench/BareBulletWorld.h"
#include "engine/physics/Collision.h"
#include "game/boss/BodyPart.h"
#include "game/weapons/thrown/ChocolatePoopScript.h"
#include "game/weapons/thrown/LandmineWeaponScript.h"
#include "game/weapons/thrown/StickyBombWeaponScript.h"

namespace {

using engine::GameObject;
using engine::Vector3;

using bench::kFrame;
constexpr float kForever = 1.0e6f;
constexpr int kMines = 8;
constexpr int kStickyBombs = 10;
constexpr int kCharges = 10;
constexpr int kDroppings = 24;

GameObject* Prefab(const char* name) { return engine::Resources::LoadPrefab(std::string("prefabs/weapons/thrown/") + name); }

/// The prefab NAME made through the weapon rings at POINT, to live for the whole measure.
game::WeaponScript* Place(const char* name, const Vector3& point) {
    GameObject* prefab = Prefab(name);
    GameObject* made = prefab != nullptr ? game::WeaponManagerHandler::InstantiateWeapon(prefab) : nullptr;
    auto* weapon = made != nullptr ? made->GetComponent<game::WeaponScript>() : nullptr;
    if (weapon == nullptr) return nullptr;
    weapon->lifetime = kForever;
    weapon->InitWeaponScript(point, 0);
    return weapon;
}

struct TrapsScene : bench::BenchPlayScene {
    engine::Ref<game::BossScript> boss;

    TrapsScene() : BenchPlayScene(7, true) {
        boss = OpenStageWithBoss(game::StageID::Classroom);
        FillRingsWith(Prefab("BananaPeelGround"));
        if (!boss) return;
        StackMines();
        for (int i = 0; i < kCharges; ++i) Place("C4Weapon", {-1.3f + 0.12f * static_cast<float>(i), -0.55f, -0.54f});
        RunFrames(30);  // the mines have settled into their tower
        StickBombs();
        TieBalloons();
        Place("FireHydrantWeapon", boss->bodyTransform()->position() + Vector3{-0.5f, -0.3f, 0.0f});
        RunFrames(150);  // the hydrant's cap is off and its jet is on him, lifting him off the floor
        DropDroppings();
        RunFrames(30);  // the droppings have landed
    }

    /// Droppings stick to what they land on and go with it: they land last, once he is off the
    /// floor, between him and the tower, on peels of the ring no weapon placed here registers in
    /// (each weapon evicts the oldest of its ring, and his touch takes a peel: a dropping on such a
    /// peel would go with it).
    void DropDroppings() {
        for (int i = 0; i < kDroppings; ++i) {
            const int row = i % 3;
            const float x = 0.6f + 0.07f * static_cast<float>(i / 3) + 0.023f * static_cast<float>(row);
            GameObject* made = engine::Object::Instantiate(
                Prefab("ChocolateDropping"), {x, -0.4f + 0.15f * static_cast<float>(row), -0.54f}, engine::Quaternion::identity);
            if (auto* weapon = made != nullptr ? made->GetComponent<game::WeaponScript>() : nullptr) {
                weapon->lifetime = kForever;
                weapon->InitWeaponScript(made->transform().position(), 0);
            }
        }
    }
    void StackMines() {
        for (int i = 0; i < kMines; ++i) {
            if (auto* mine = Place("LandmineWeapon", {1.2f, -0.55f + 0.09f * static_cast<float>(i), -0.54f})) {
                static_cast<game::GrenadeWeaponScript*>(mine)->fuseTime = -1.0f;
            }
        }
    }
    /// Each bomb put on a part of his and told it hit him there.
    void StickBombs() {
        std::vector<game::BodyPart*> parts = {boss->head.Get(), boss->body.Get(), boss->leftHand.Get(),
                                              boss->rightHand.Get(), boss->leftFoot.Get()};
        for (int i = 0; i < kStickyBombs; ++i) {
            game::BodyPart* part = parts[static_cast<std::size_t>(i) % parts.size()];
            if (part == nullptr) continue;
            auto* bomb = dynamic_cast<game::StickyBombWeaponScript*>(Place("StickyBombWeapon", part->transform().position()));
            if (bomb == nullptr) continue;
            bomb->fuseTime = -1.0f;
            scene->RunFrame(kFrame);  // its start
            bomb->StopAllCoroutines();  // no fuse of its own
            bomb->canStick = true;
            engine::Collision contact;
            contact.gameObject = &part->gameObject();
            contact.transform = &part->transform();
            bomb->OnCollisionEnter(contact);
        }
    }
    void TieBalloons() {
        for (game::BodyPart* part : {boss->head.Get(), boss->body.Get(), boss->leftHand.Get(), boss->rightHand.Get(),
                                     boss->leftFoot.Get(), boss->rightFoot.Get()}) {
            if (part != nullptr) Place("BalloonsWeapon", part->transform().position());
        }
    }
};

int Live(engine::Scene& scene, game::WeaponID id) {
    int n = 0;
    for (const auto* weapon : scene.FindObjectsOfType<game::WeaponScript>()) {
        n += weapon->weaponID == id && !weapon->isDestroyed && !weapon->gameObject().IsMarkedForDestroy() ? 1 : 0;
    }
    return n;
}

void BM_TrapsAndBombsWithFullRings(benchmark::State& state) {
    TrapsScene room;
    if (!room.boss) {
        state.SkipWithError("no classroom");
        return;
    }
    for (auto _ : state) room.scene->RunFrame(kFrame);
    engine::Scene& scene = *room.scene;
    state.counters["objects"] = static_cast<double>(scene.ObjectCount());
    state.counters["mines"] = Live(scene, game::WeaponID::Landmine);
    state.counters["stickyBombs"] = Live(scene, game::WeaponID::StickyBomb);
    state.counters["charges"] = Live(scene, game::WeaponID::C4);
    state.counters["droppings"] = static_cast<double>(scene.FindObjectsOfType<game::ChocolatePoopScript>().size());
    state.counters["balloons"] = Live(scene, game::WeaponID::Balloons);
    state.counters["peels"] = Live(scene, game::WeaponID::Banana);
}
// Two seconds of play from a fresh room each time, nine times; the median is the figure.
BENCHMARK(BM_TrapsAndBombsWithFullRings)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(120)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

// Our physics step and bare Bullet's from the same moment (see bench::CompareWithBare).
void BM_TrapsAndBombsLayerVersusBare(benchmark::State& state) {
    TrapsScene room;
    bench::BareBulletWorld bare(*room.scene, btVector3(0, -9.8f, 0), bench::PoolsOf(state));
    bench::CompareWithBare(state, [] { engine::PhysicsWorld::Instance().Step(0.02f); }, bare);
}
BENCHMARK(BM_TrapsAndBombsLayerVersusBare)->Unit(benchmark::kMillisecond)->Iterations(30)->Apply(bench::BothPools);

// The same through the fight, against a bare world built afresh from ours every fifteen steps
// (see bench::CompareWithResyncedBare): what our layer costs on the same state.
void BM_TrapsAndBombsLayerVersusResyncedBare(benchmark::State& state) {
    TrapsScene room;
    bench::CompareWithResyncedBare(state, [] { engine::PhysicsWorld::Instance().Step(0.02f); },
                                   [&](std::optional<bench::BareBulletWorld>& bare) { bare.emplace(*room.scene, btVector3(0, -9.8f, 0)); });
}
BENCHMARK(BM_TrapsAndBombsLayerVersusResyncedBare)->Unit(benchmark::kMillisecond)->Iterations(30);

// 300 steps of ours, then 300 of bare Bullet, from the same moment (see bench::FixedStepsOfBoth).
void BM_TrapsAndBombsFixedSteps(benchmark::State& state) {
    TrapsScene room;
    bench::BareBulletWorld bare(*room.scene);
    bench::FixedStepsOfBoth(state, [] { engine::PhysicsWorld::Instance().Step(0.02f); }, bare);
}
BENCHMARK(BM_TrapsAndBombsFixedSteps)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
