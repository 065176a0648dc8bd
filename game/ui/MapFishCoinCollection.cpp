/*
 * Wires the fish's button to a greeting that only logs and counts; without a button nothing is
 * wired, and every fish adds to the same shared count.
 */
#include "game/ui/MapFishCoinCollection.h"

#include "engine/base/Log.h"
#include "game/play/PlayScene.h"

namespace game {

void MapFishCoinCollection::Start() {
    if (!fishButton) return;
    fishButton->onPressed = [this](engine::UIButton&) { SayHello(); };
    if (PlayScene* play = PlayScene::instance.Get(); play != nullptr && play->hudCamera) fishButton->viewCamera = play->hudCamera.Get();
}

void MapFishCoinCollection::SayHello() {
    ++hellos;
    engine::Log::Info("map: the fish says hello (" + std::to_string(hellos) + ")");
}

}  // namespace game
