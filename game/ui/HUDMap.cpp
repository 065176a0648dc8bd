// The HUD's map button: the play scene is unloaded and the world map opens over it, as a child
// of the HUD in front of every HUD piece.
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/play/PlayScene.h"
#include "game/state/GameModel.h"
#include "game/state/PlayerInfo.h"
#include "game/state/Sound.h"
#include "game/toolkit/OrloTool.h"
#include "game/ui/HUD.h"
#include "game/ui/MapPanel.h"

namespace game {

namespace {
constexpr engine::Vector3 kMapPosition{0.0f, 0.0f, -3.0f};
}

void HUD::LoadMap() {
    if (MapPanel::current) return;  // a second tap while the map comes up
    OrloTool::PlaySound(Sound::ButtonClick);
    StartCoroutine(LoadMapRoutine());
}

engine::Coroutine HUD::LoadMapRoutine() {
    if (PlayScene* play = PlayScene::instance.Get()) play->UnloadPlayScene();
    CloseMenu();
    engine::Log::Info("HUD: opening the world map");
    if (GameModel* model = GameModel::instance.Get()) model->playerInfo().lastSelectedMap = true;
    if (!mapPrefab) {
        engine::Log::Error("HUD: no world map prefab");
        co_return;
    }
    engine::GameObject* map = Instantiate(mapPrefab.Get());
    if (map != nullptr) {
        map->transform().SetParent(&transform(), false);
        map->transform().SetLocalPosition(kMapPosition);
    }
    co_await engine::NextFrame();
}

}  // namespace game
