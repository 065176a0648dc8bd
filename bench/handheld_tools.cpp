// Held tools at ring capacity, drawing nothing, on the classroom stage with the boss rag doll:
// fifteen revved chainsaws held in the boss (every one of them cutting on its stay contacts), and
// fifteen boxers (and fifteen pumpkin boxers) aimed at the boss's head, punching on their own.
// Reports the cost of one frame.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "BenchPlayScene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "game/boss/BodyPart.h"
#include "game/state/GameModel.h"
#include "game/toolkit/DraggableObject.h"
#include "game/weapons/handheld/BGEWeaponScript.h"
#include "game/weapons/handheld/ChainsawWeaponScript.h"
#include "game/weapons/handheld/PumpkinBGEWeaponScript.h"

namespace {

using engine::GameObject;

/// The classroom with the boss standing in it; the weapons are made by the caller.
struct Fight : bench::BenchPlayScene {
    Fight() : BenchPlayScene(3, true) {
        // The everyday edition: blades cut but sever nothing, so the rig stays the same throughout.
        game::GameModel::isRatedR = false;
        OpenStageWithBoss(game::StageID::Classroom);
        RunFrames(30);
    }
    /// The current boss (the game replaces one that leaves the room), kept on its feet; null when none.
    static game::BossScript* Boss() {
        game::BossScript* boss = game::PlayScene::CurrentBoss();
        if (boss != nullptr) boss->currentHP = boss->maxHP;
        return boss;
    }
};

void BM_ChainsawsCuttingAtRingCapacity(benchmark::State& state) {
    Fight fight;
    GameObject* prefab = engine::Resources::LoadPrefab("prefabs/weapons/handheld/ChainsawWeapon");
    if (prefab == nullptr || !fight.stage || Fight::Boss() == nullptr || !Fight::Boss()->body) {
        state.SkipWithError("no chainsaw prefab, stage or boss");
        return;
    }
    std::vector<game::ChainsawWeaponScript*> saws;
    for (int i = 0; i < game::WeaponManagerHandler::permanentWeaponsLimit; ++i) {
        GameObject* made = game::WeaponManagerHandler::InstantiateWeapon(prefab);
        auto* saw = made->GetComponent<game::ChainsawWeaponScript>();
        made->GetComponent<engine::Rigidbody>()->isKinematic = true;  // held where the finger holds it
        made->transform().SetPosition({-0.3f + 0.04f * static_cast<float>(i), -0.05f, -0.54f});
        saws.push_back(saw);
    }
    fight.scene->RunFrame(bench::kFrame);
    // Every saw is held: its grab pulls the cord and the blades stay revved.
    for (auto* saw : saws) {
        if (auto* grip = saw->GetComponent<game::DraggableObject>()) grip->isBeingDragged = true;
    }
    for (int i = 0; i < 40; ++i) {  // revved
        Fight::Boss();
        fight.scene->RunFrame(bench::kFrame);
    }
    double cut = 0.0;
    for (auto _ : state) {
        game::BossScript* boss = Fight::Boss();
        if (boss == nullptr || !boss->body) {
            fight.scene->RunFrame(bench::kFrame);
            continue;
        }
        // The blades stay in the body: a stay contact for every saw, every frame.
        engine::Collision contact;
        contact.gameObject = &boss->body->gameObject();
        contact.collider = boss->body->GetComponent<engine::Collider>();
        engine::ContactPoint point;
        point.otherCollider = contact.collider;
        contact.contacts.push_back(point);
        const float hp = boss->currentHP;
        for (auto* saw : saws) saw->OnCollisionStay(contact);
        const engine::Ref<game::BossScript> same = boss;
        fight.scene->RunFrame(bench::kFrame);
        if (same) cut += hp - same->currentHP;
    }
    state.counters["saws"] = static_cast<double>(saws.size());
    state.counters["damagePerFrame"] = cut / static_cast<double>(state.iterations());
}
BENCHMARK(BM_ChainsawsCuttingAtRingCapacity)->Unit(benchmark::kMillisecond)->MinTime(3.0);

/// PREFAB's figures of class FIGURE (the boxer or the pumpkin boxer), fifteen of them around the head.
template <typename Figure>
void BoxersPunchingAtRingCapacity(benchmark::State& state, const char* prefabName) {
    Fight fight;
    GameObject* prefab = engine::Resources::LoadPrefab(prefabName);
    if (prefab == nullptr || !fight.stage || Fight::Boss() == nullptr || Fight::Boss()->headTransform() == nullptr) {
        state.SkipWithError("no boxer prefab, stage or boss");
        return;
    }
    std::vector<game::BGEWeaponScript*> boxers;
    for (int i = 0; i < game::WeaponManagerHandler::permanentWeaponsLimit; ++i) {
        GameObject* made = game::WeaponManagerHandler::InstantiateWeapon(prefab);
        game::BGEWeaponScript* boxer = made->GetComponent<Figure>();
        if (boxer == nullptr) {
            state.SkipWithError("the prefab's figure is of another class");
            return;
        }
        boxer->SetWeaponLevelInInt(i % 2);
        boxers.push_back(boxer);
    }
    // Each stands at its own point on a ring around the head, as fifteen fingers would hold them.
    const auto fingers = [&] {
        std::vector<engine::Vector3> points;
        game::BossScript* boss = Fight::Boss();
        const engine::Vector3 head = boss != nullptr && boss->headTransform() != nullptr ? boss->headTransform()->position()
                                                                                        : engine::Vector3{0.0f, 0.3f, -0.5f};
        for (std::size_t i = 0; i < boxers.size(); ++i) {
            const float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(boxers.size());
            points.push_back({head.x + 0.7f * std::cos(a), head.y + 0.5f * std::sin(a), 1.0f});
        }
        return points;
    };
    for (int i = 0; i < 30; ++i) {
        Fight::Boss();
        const auto points = fingers();
        for (std::size_t b = 0; b < boxers.size(); ++b) boxers[b]->MoveAndLook(nullptr, points[b], points[b]);
        fight.scene->RunFrame(bench::kFrame);
    }
    double landed = 0.0;
    for (auto _ : state) {
        const auto points = fingers();
        const engine::Ref<game::BossScript> boss = Fight::Boss();
        const float hp = boss ? boss->currentHP : 0.0f;
        for (std::size_t b = 0; b < boxers.size(); ++b) boxers[b]->MoveAndLook(nullptr, points[b], points[b]);
        fight.scene->RunFrame(bench::kFrame);
        if (boss) landed += hp - boss->currentHP;
    }
    state.counters["boxers"] = static_cast<double>(boxers.size());
    state.counters["damagePerFrame"] = landed / static_cast<double>(state.iterations());
}
void BM_BoxersPunchingAtRingCapacity(benchmark::State& state) {
    BoxersPunchingAtRingCapacity<game::BGEWeaponScript>(state, "prefabs/weapons/handheld/BoxerWeapon");
}
BENCHMARK(BM_BoxersPunchingAtRingCapacity)->Unit(benchmark::kMillisecond)->MinTime(3.0);

void BM_PumpkinBoxersPunchingAtRingCapacity(benchmark::State& state) {
    BoxersPunchingAtRingCapacity<game::PumpkinBGEWeaponScript>(state, "prefabs/weapons/handheld/PumpkinBoxerWeapon");
}
BENCHMARK(BM_PumpkinBoxersPunchingAtRingCapacity)->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace

BENCHMARK_MAIN();
