#include "game/play/InsertCoinScript.h"

#include "game/state/GameModel.h"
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

}  // namespace game
