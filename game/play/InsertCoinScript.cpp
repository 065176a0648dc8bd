#include "game/play/InsertCoinScript.h"

#include "game/play/PlayServices.h"
#include "game/state/Sound.h"
#include "game/toolkit/OrloTool.h"

namespace game {

void InsertCoinScript::Reflect(engine::TypeBuilder<InsertCoinScript>& type) {
    type.Field("coinPrice", &InsertCoinScript::coinPrice);
}

void InsertCoinScript::InsertCoinAction() {
    PlayServices::Current().SpendCoins(coinPrice);
    OrloTool::PlaySound(Sound::CoinInsert);
}

}  // namespace game
