/*
 * Charges the coin price through the game model and plays the coin sound, or has the boss react
 * when the player cannot pay.
 */
#include "game/play/InsertCoinScript.h"

#include "game/boss/BossScript.h"
#include "game/play/PlayScene.h"
#include "game/state/GameModel.h"
#include "game/state/PlayerInfo.h"
#include "game/state/Sound.h"
#include "game/toolkit/OrloTool.h"

namespace game {

void InsertCoinScript::Reflect(engine::TypeBuilder<InsertCoinScript>& type) {
    type.Field("coinPrice", &InsertCoinScript::coinPrice);
}

void InsertCoinScript::InsertCoinAction() {
    if (GameModel* model = GameModel::instance.Get()) model->SpendCoins(coinPrice);
    OrloTool::PlaySound(Sound::CoinInsert);
}

bool InsertCoinScript::PayIfAffordable() {
    const GameModel* model = GameModel::instance.Get();
    // The comparison is strict: with 10 coins a price of 9 is paid and a price of 10 is refused.
    if (model != nullptr && coinPrice < model->playerInfo().coins) {
        // The qualified name skips virtual dispatch, so an override that itself calls
        // PayIfAffordable does not recurse.
        InsertCoinScript::InsertCoinAction();
        return true;
    }
    if (BossScript* boss = PlayScene::CurrentBoss()) boss->PlayNeedCashAction();
    return false;
}

}  // namespace game
