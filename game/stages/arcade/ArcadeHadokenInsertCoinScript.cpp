/*
 * Runs a paid game as a countdown of shots. The runGame coroutine fills shotsLeft and switches the
 * screen and button on, useHadoken takes shots away, and Update calls endGame on every frame in
 * which none are left.
 */
#include "game/stages/arcade/ArcadeHadokenInsertCoinScript.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/play/StageObjectScript.h"
#include "game/stages/arcade/ArcadeKit.h"
#include "game/stages/arcade/ArcadeNames.h"

namespace game {

void ArcadeHadokenInsertCoinScript::Reflect(engine::TypeBuilder<ArcadeHadokenInsertCoinScript>& type) {
    type.Field("buttonObject", &ArcadeHadokenInsertCoinScript::buttonObject)
        .Field("screenObject", &ArcadeHadokenInsertCoinScript::screenObject)
        .Field("shotsPerGame", &ArcadeHadokenInsertCoinScript::shotsPerGame);
}

int ArcadeHadokenInsertCoinScript::SavedSlot() const { return arcade::kFireballSlot; }

void ArcadeHadokenInsertCoinScript::Update() {
    // Also while idle: it only repeats the idle settings.
    if (shotsLeft <= 0) endGame();
}

engine::Coroutine ArcadeHadokenInsertCoinScript::runGame() {
    // Filled before the coroutine first waits, because an Update that still saw zero would end the
    // new game at once. A shotsPerGame of zero or less ends it that way too.
    shotsLeft = shotsPerGame;
    arcade::Tint(screenObject, arcade::kLit);
    if (buttonObject) arcade::SetTouchable(*buttonObject, true);
    co_await engine::NextFrame();
}

// Called repeatedly while idle, so whatever is added here must bear being run every frame.
void ArcadeHadokenInsertCoinScript::endGame() {
    FinishGame();
    arcade::Tint(screenObject, arcade::kDark);
    if (buttonObject) {
        for (auto* collider : buttonObject->GetComponents<engine::Collider>()) collider->enabled = false;
    }
}

}  // namespace game
