// The launchers' biggest volleys at once in the classroom, every weapon ring full: the rocket
// truck's upgraded 24-rocket salvo, the rain of arrows' 51-arrow volley over a nearly beaten boss,
// a mortar ball bursting into its juniors and the nuclear bomb's chain of blasts, all from the
// game's own prefabs, stepped by physics and tweens and drawn by nothing. The volley is called
// again every three seconds. The bomb's blasts throw the light rockets about (most meet a wall
// within a few frames), the arrows rain and stick, the juniors bounce. A frame should stay within
// 4 ms.
#include <benchmark/benchmark.h>

#include "bench/BenchPlayScene.h"
#include "engine/physics/Collision.h"
#include "game/boss/BodyPart.h"
#include <algorithm>

#include "game/weapons/guns/LauncherRunStats.h"
#include "game/weapons/guns/MortarBallJuniorWeaponScript.h"
#include "game/weapons/guns/MortarBallWeaponScript.h"
#include "game/weapons/guns/MultiRocketBulletScript.h"
#include "game/weapons/guns/RainArrowsWeaponScript.h"
#include "game/weapons/guns/MultiRocketWeaponScript.h"
#include "game/weapons/guns/NuclearWeaponManagerScript.h"
#include "game/weapons/guns/RainArrowsWeaponManager.h"

namespace {

using engine::GameObject;
using engine::Vector3;

constexpr int kVolleyEvery = 180;  // frames
constexpr int kSalvo = 24;

template <class T>
T* Manager(const char* name, game::WeaponID id) {
    GameObject* prefab = engine::Resources::LoadPrefab(std::string("prefabs/weapons/managers/") + name + "Manager");
    if (prefab == nullptr) return nullptr;
    auto* manager = engine::Object::Instantiate(prefab)->GetComponent<T>();
    if (manager == nullptr) return nullptr;
    manager->InitWeaponManager(id);
    manager->weaponLevel = game::WeaponLevel::Upgraded;
    return manager;
}

struct VolleyScene {
    bench::BenchPlayScene play{11, true};
    engine::Ref<game::BossScript> boss;
    game::MultiRocketWeaponScript* truck = nullptr;
    game::RainArrowsWeaponManager* rain = nullptr;
    game::NuclearWeaponManagerScript* nuke = nullptr;
    GameObject* mortarBall = nullptr;
    int frame = 0;

    VolleyScene() {
        boss = play.OpenStageWithBoss(game::StageID::Classroom);
        bench::BenchPlayScene::FillRingsWith(engine::Resources::LoadPrefab("prefabs/weapons/guns/Thumbtack"));
        GameObject* truckPrefab = engine::Resources::LoadPrefab("prefabs/weapons/guns/RocketVehicle");
        if (truckPrefab != nullptr) {
            truck = engine::Object::Instantiate(truckPrefab)->GetComponent<game::MultiRocketWeaponScript>();
            truck->InitWeaponScript({1.0f, -0.6f, 0.0f}, 1);
            truck->stayTime = 1.0e6f;  // it stays for the whole measure
        }
        rain = Manager<game::RainArrowsWeaponManager>("RainOfArrows", game::WeaponID::RainOfArrows);
        nuke = Manager<game::NuclearWeaponManagerScript>("NuclearStrike", game::WeaponID::NuclearStrike);
        if (nuke != nullptr) nuke->nukeHeight = -0.7f;  // detonates at once: every measured frame blasts
        mortarBall = engine::Resources::LoadPrefab("prefabs/weapons/guns/MortarBall");
        play.RunFrames(150);  // the truck has driven in and raised its rack
        // Left of the boss: its rockets leave up and to the left, clear of him, and wander.
        if (truck != nullptr) truck->transform().SetPosition({-0.5f, -0.5f, -0.54f});
        Volley();
    }

    void Volley() {
        if (boss) boss->currentHP = 20.0f;  // nearly beaten: the rain comes ten times as large
        if (truck != nullptr) {
            for (int i = 0; i < kSalvo; ++i) truck->fireMissile(i % static_cast<int>(truck->tubes.size()));
        }
        const Vector3 head = boss && boss->headTransform() ? boss->headTransform()->position() : Vector3{0, 0.4f, 0};
        if (rain != nullptr) rain->WeaponManagerAction(nullptr, head, head, game::TouchType::Began);
        if (nuke != nullptr) nuke->CreateNuke();
        if (mortarBall != nullptr) {
            GameObject* ball = engine::Object::Instantiate(mortarBall, head + Vector3{0, 0.3f, -0.54f}, engine::Quaternion::identity);
            auto* script = ball->GetComponent<game::MortarBallWeaponScript>();
            script->InitWeaponScript(ball->transform().position(), 1);
            if (boss && boss->head) {
                engine::Collision contact;
                contact.gameObject = &boss->head->gameObject();
                contact.transform = &boss->head->transform();
                script->OnCollisionEnter(contact);
            }
        }
    }

    void Frame() {
        if (++frame % kVolleyEvery == 0) Volley();
        play.scene->RunFrame(bench::kFrame);
    }
};

void BM_LauncherVolleysWithFullRings(benchmark::State& state) {
    VolleyScene fight;
    const int blastsBefore = game::LauncherRunStats::nukeBlasts;
    for (auto _ : state) fight.Frame();
    const auto live = [&fight]<class T>(T*) {
        auto all = fight.play.scene->FindObjectsOfType<T>();
        std::erase_if(all, [](T* t) { return t->gameObject().IsMarkedForDestroy(); });
        return static_cast<double>(all.size());
    };
    // What the frame after a volley holds (outside the measure; the bomb's blasts throw the
    // light rockets into the walls within a few frames, as in the game).
    fight.frame = 1;
    fight.Volley();
    fight.Frame();
    state.counters["objects"] = static_cast<double>(fight.play.scene->ObjectCount());
    state.counters["rockets"] = live(static_cast<game::MultiRocketBulletScript*>(nullptr));
    state.counters["arrows"] = live(static_cast<game::RainArrowsWeaponScript*>(nullptr));
    state.counters["juniors"] = live(static_cast<game::MortarBallJuniorWeaponScript*>(nullptr));
    state.counters["blasts"] = static_cast<double>(game::LauncherRunStats::nukeBlasts - blastsBefore);
}
BENCHMARK(BM_LauncherVolleysWithFullRings)->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace

BENCHMARK_MAIN();
