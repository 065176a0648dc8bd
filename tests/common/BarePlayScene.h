#pragma once
// A play-scene object with its four handlers and nothing else (no cameras, stage or boss
// prefabs), for tests of the game state and the boss, which reach the scene directly as they do
// in the game. Its reward drops make plain pickups, so a test reads what was dropped from the
// pickup ring.
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/boss/BossHandler.h"
#include "game/play/BundleHandler.h"
#include "game/play/PlayScene.h"
#include "game/play/StageDropItemScript.h"
#include "game/play/StageHandler.h"
#include "game/play/StageScript.h"
#include "game/play/WeaponManagerHandler.h"

namespace game::testing {

inline PlayScene& AddBarePlayScene(engine::Scene& scene) {
    PlayScene::ClearDropRing();
    engine::GameObject& pickup = scene.CreatePrefab("Pickup");
    auto* item = pickup.AddComponent<StageDropItemScript>();
    item->expireTime = 1000.0f;  // stays on the ground while the test looks
    engine::GameObject& root = scene.CreateGameObject("PlayScene");
    root.AddComponent<WeaponManagerHandler>();
    root.AddComponent<BossHandler>();
    root.AddComponent<StageHandler>();
    root.AddComponent<BundleHandler>();
    auto* play = root.AddComponent<PlayScene>();
    play->coinDropPrefab = &pickup;
    play->diamondDropPrefab = &pickup;
    play->heartDropPrefab = &pickup;
    play->xpDropPrefab = &pickup;
    play->weaponPartDropPrefab = &pickup;
    return *play;
}

/// Pickups in the play scene's ring that are still on the ground.
inline int PickupsOnGround() {
    int count = 0;
    for (const auto& item : PlayScene::dropItems) count += item ? 1 : 0;
    return count;
}

}  // namespace game::testing
