/*
 * A tap goes to SendNext, which spawns the prefab at nextCreature on the tray and moves that index
 * on, wrapping at the list's end.
 */
#include "game/stages/fishmarket/FishMarketCatchTrayScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/play/PlayScene.h"
#include "game/stages/StageKit.h"

namespace game {

void FishMarketCatchTrayScript::Reflect(engine::TypeBuilder<FishMarketCatchTrayScript>& type) {
    type.Field("creaturePrefabs", &FishMarketCatchTrayScript::creaturePrefabs)
        .Field("traySound", &FishMarketCatchTrayScript::traySound)
        .Field("nextCreature", &FishMarketCatchTrayScript::nextCreature);
}

void FishMarketCatchTrayScript::ClickAction(const engine::Vector3&, const engine::Vector3&) { SendNext(); }

engine::GameObject* FishMarketCatchTrayScript::SendNext() {
    const int count = static_cast<int>(creaturePrefabs.size());
    // Leaving here keeps the index, so a tap without a boss costs no creature its turn.
    if (count == 0 || PlayScene::CurrentBoss() == nullptr) return nullptr;
    if (nextCreature < 0 || nextCreature >= count) nextCreature = 0;
    const engine::Ref<engine::GameObject> prefab = creaturePrefabs[nextCreature];
    // The index moves on before the prefab is checked, so an empty slot uses up one tap instead of
    // blocking the tray. With eight entries, 7 goes to (7 + 1) % 8 = 0.
    nextCreature = (nextCreature + 1) % count;
    if (!prefab) return nullptr;
    stages::PlayAt(traySound, transform().position());
    // The creature places and aims itself.
    return Instantiate(prefab.Get(), transform().position(), engine::Quaternion::identity);
}

}  // namespace game
