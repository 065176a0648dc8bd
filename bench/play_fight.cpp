// A headless fight at ring capacity, drawing nothing: 165 registered weapon objects (the 50 of
// the miscellaneous ring without a weapon script), 50 pickups, the boss rag doll and the
// classroom stage, all stepped by physics. Reports the cost of one frame.
#include <benchmark/benchmark.h>

#include "BenchPlayScene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/play/StageDropItemScript.h"
#include "game/toolkit/DraggableObject.h"
#include "game/weapons/handheld/MacheteWeaponScript.h"

namespace {

using engine::GameObject;

engine::GameObject& WeaponPrefab(engine::Scene& scene, bool withScript, float lifetime) {
    GameObject& prefab = scene.CreatePrefab(withScript ? "Blade" : "Debris");
    prefab.SetLayer(12);
    auto* body = prefab.AddComponent<engine::Rigidbody>();
    body->constraints = static_cast<engine::RigidbodyConstraints>(56);
    prefab.AddComponent<engine::BoxCollider>()->size = {0.2f, 0.05f, 0.05f};
    if (withScript) {
        auto* blade = prefab.AddComponent<game::MacheteWeaponScript>();
        blade->lifetime = lifetime;
        blade->weaponID = game::WeaponID::Machete;
        prefab.AddComponent<game::DraggableObject>();
        blade->dragObject = &prefab;
    }
    return prefab;
}

void BM_FightAtRingCapacity(benchmark::State& state) {
    bench::BenchPlayScene fight(3, false);
    // The data's coin pickup, kept from expiring so all 50 stay for the whole measurement.
    GameObject* coin = engine::Resources::LoadPrefab("prefabs/play/CoinPickup");
    if (coin != nullptr) coin->GetComponent<game::StageDropItemScript>()->expireTime = 1.0e6f;
    fight.play->coinDropPrefab = coin;
    if (!fight.OpenStageWithBoss(game::StageID::Classroom) || !fight.stage) {
        state.SkipWithError("no classroom or boss");
        return;
    }
    engine::Scene& scene = *fight.scene;

    GameObject& blade = WeaponPrefab(scene, true, 1000.0f);
    GameObject& held = WeaponPrefab(scene, true, 0.0f);
    GameObject& debris = WeaponPrefab(scene, false, 0.0f);
    auto place = [](GameObject* made, int i) {
        if (made != nullptr) made->transform().SetPosition({-1.4f + 0.017f * static_cast<float>(i % 165), 0.9f - 0.012f * static_cast<float>(i % 100), -0.54f});
    };
    int n = 0;
    for (int i = 0; i < game::WeaponManagerHandler::temporaryWeaponsLimit; ++i) place(game::WeaponManagerHandler::InstantiateWeapon(&blade), n++);
    for (int i = 0; i < game::WeaponManagerHandler::permanentWeaponsLimit; ++i) place(game::WeaponManagerHandler::InstantiateWeapon(&held), n++);
    for (int i = 0; i < game::WeaponManagerHandler::miscObjectsLimit; ++i) place(game::WeaponManagerHandler::InstantiateWeapon(&debris), n++);
    fight.RunFrames(60);
    fight.play->DropCoinsOnGround(50.0f);
    fight.RunFrames(360);  // the drop takes 5 s; let things settle

    int pickups = 0;
    for (const auto& item : game::PlayScene::dropItems) pickups += item ? 1 : 0;
    for (auto _ : state) scene.RunFrame(bench::kFrame);
    state.counters["pickups"] = pickups;
    state.counters["objects"] = static_cast<double>(scene.ObjectCount());
}
BENCHMARK(BM_FightAtRingCapacity)->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace

BENCHMARK_MAIN();
