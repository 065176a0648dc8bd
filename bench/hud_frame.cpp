// The built game's frame at ring capacity (the weapon rings full, 50 pickups, the boss and the
// classroom), drawing nothing: once without the HUD (the fight alone) and once with the menu
// open on the gun list, scrolling every frame. The difference is what the HUD costs.
#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/resources/Resources.h"
#include "game/play/PlayScene.h"
#include "game/play/StageDropItemScript.h"
#include "game/play/WeaponManagerHandler.h"
#include "game/play/WeaponScript.h"
#include "game/ui/HUD.h"
#include "tests/common/HeadlessGame.h"
#include "tests/play/GameFolders.h"

namespace {

using engine::GameObject;

// Brings a headless game to its object limits, lets it settle, then times one whole frame per
// iteration, with the benchmark argument choosing whether the HUD exists. FillRings loads the
// rings through WeaponManagerHandler's static functions; BM_HudFrame drops the coins, runs the
// settling frames and drives the timed loop. Order matters: the HUD is destroyed or the menu
// opened, and all settling frames run, before timing starts, so the loop measures only the steady
// state.
void FillRings(engine::Scene& scene) {
    GameObject* machete = engine::Resources::LoadPrefab("prefabs/weapons/handheld/MacheteWeapon");
    GameObject& debris = scene.CreatePrefab("Debris");
    debris.AddComponent<engine::Rigidbody>();
    debris.AddComponent<engine::BoxCollider>()->size = {0.2f, 0.05f, 0.05f};
    const auto place = [](GameObject* made, int i) {
        // x grows by 0.017 per index, while the height falls by 0.01 and starts again every 90
        // indices: index 100 lands at x 0.3, y 0.8.
        if (made != nullptr) made->transform().SetPosition({-1.4f + 0.017f * static_cast<float>(i), 0.9f - 0.01f * static_cast<float>(i % 90), -0.54f});
    };
    const int weapons = game::WeaponManagerHandler::temporaryWeaponsLimit + game::WeaponManagerHandler::permanentWeaponsLimit;
    for (int i = 0; i < weapons && machete != nullptr; ++i) {
        GameObject* made = engine::Object::Instantiate(machete);
        place(made, i);
        // The lowest indices fill the temporary ring exactly to its limit; the rest do the same
        // for the permanent one.
        if (i < game::WeaponManagerHandler::temporaryWeaponsLimit) {
            made->GetComponent<game::WeaponScript>()->lifetime = 1.0e6f;  // stays for the whole measurement
            game::WeaponManagerHandler::RegisterTemporaryWeaponGO(made);
        } else {
            game::WeaponManagerHandler::RegisterPermanentWeaponGO(made);
        }
    }
    for (int i = 0; i < game::WeaponManagerHandler::miscObjectsLimit; ++i) {
        // Indices carry on from the weapons, so the debris continues the same row of positions.
        place(game::WeaponManagerHandler::InstantiateWeapon(&debris), weapons + i);
    }
}

void BM_HudFrame(benchmark::State& state) {
    const bool withHud = state.range(0) != 0;
    game::testing::GameFolders folders("bench_hud", 3);
    game::testing::HeadlessGame headless;
    engine::Scene& scene = headless.scene();
    game::HUD* hud = game::HUD::Find();
    if (!withHud && hud != nullptr) {
        engine::Object::Destroy(&hud->gameObject());
        // The null pointer also serves as the flag that skips the menu and the scrolling below.
        hud = nullptr;
    }
    FillRings(scene);
    headless.playScene().DropCoinsOnGround(50.0f);
    headless.RunFrames(360);
    engine::ScrollList* list = nullptr;
    if (hud != nullptr) {
        hud->OpenMenu();
        hud->SelectWeaponCategory(game::WeaponCategory::Guns);
        list = hud->weaponCategoryLists[static_cast<std::size_t>(engine::ToInt(game::WeaponCategory::Guns))].Get();
        headless.RunFrames(30);
    }
    int frame = 0;
    for (auto _ : state) {
        // The sine is mapped onto 0 to maxScroll: frame 0 sits at the middle, frame 16 close to
        // the end, and a full sweep takes about 63 frames.
        if (list != nullptr) list->SetScrollPosition(list->maxScroll() * 0.5f * (1.0f + std::sin(0.1f * static_cast<float>(frame))));
        headless.RunFrames(1);
        ++frame;
    }
    state.counters["objects"] = static_cast<double>(scene.ObjectCount());
    state.counters["rows"] = list != nullptr ? list->Count() : 0;
}
BENCHMARK(BM_HudFrame)->Arg(0)->Arg(1)->ArgName("hud")->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace

BENCHMARK_MAIN();
