/*
 * Raises the table for a paid game and lowers it when the time is up. runGame holds the raised
 * table for gameDuration and then starts endGame, which finishes the game before the table goes
 * down. Both move to places worked out from tableRest_, which Start reads once. Without a table
 * there is no wait and the game ends at once.
 */
#include "game/stages/arcade/ArcadePinballInsertCoinScript.h"

#include "engine/core/GameObject.h"
#include "game/stages/arcade/ArcadeKit.h"
#include "game/stages/arcade/ArcadeNames.h"
#include "game/toolkit/OrloTool.h"

namespace game {

void ArcadePinballInsertCoinScript::Reflect(engine::TypeBuilder<ArcadePinballInsertCoinScript>& type) {
    type.Field("tableObject", &ArcadePinballInsertCoinScript::tableObject)
        .Field("coverObject", &ArcadePinballInsertCoinScript::coverObject)
        .Field("gameDuration", &ArcadePinballInsertCoinScript::gameDuration);
}

int ArcadePinballInsertCoinScript::SavedSlot() const { return arcade::kPinballSlot; }

void ArcadePinballInsertCoinScript::Start() {
    if (tableObject) tableRest_ = tableObject->transform().localPosition();
}

engine::Coroutine ArcadePinballInsertCoinScript::runGame() {
    arcade::Tint(coverObject, arcade::kDark);
    if (tableObject) {
        OrloTool::MoveTo(*tableObject, tableRest_ + kRaise, kRaiseTime);
        // The one-second raise is part of this time, so the default 30 leaves about 29 seconds
        // with the table fully up.
        co_await engine::WaitForSeconds(gameDuration);
    }
    StartCoroutine(endGame());
}

engine::Coroutine ArcadePinballInsertCoinScript::endGame() {
    FinishGame();
    if (tableObject) {
        OrloTool::MoveTo(*tableObject, tableRest_, kRaiseTime);
        co_await engine::WaitForSeconds(kRaiseTime);
    }
    // A game paid while the table went down keeps its table uncovered.
    if (!isRunning) arcade::Tint(coverObject, arcade::kLit);
}

}  // namespace game
