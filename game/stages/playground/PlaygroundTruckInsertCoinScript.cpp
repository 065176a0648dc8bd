#include "game/stages/playground/PlaygroundTruckInsertCoinScript.h"

#include "engine/core/GameObject.h"
#include "game/boss/BossScript.h"
#include "game/play/PlayScene.h"
#include "game/play/StageProps.h"
#include "game/state/GameModel.h"
#include "game/state/PlayerInfo.h"
#include "game/stages/playground/PlaygroundTruckScript.h"

namespace game {

void PlaygroundTruckInsertCoinScript::InsertCoinAction() {
    const GameModel* model = GameModel::instance.Get();
    // With exactly the price the purchase is refused: the price must lie below the coins held.
    if (model != nullptr && coinPrice < model->playerInfo().coins) {
        InsertCoinScript::InsertCoinAction();
        ++purchases;
        StageProps::CountHit(gameObject());
        if (auto* truck = GetComponent<PlaygroundTruckScript>()) truck->ShowIceCreamCone();
        return;
    }
    if (BossScript* boss = PlayScene::CurrentBoss()) boss->PlayNeedCashAction();
}

}  // namespace game
