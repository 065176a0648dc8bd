/*
 * Runs one paid laser game: runGame opens the gun for gameDuration seconds and hands over to
 * endGame, which frees the slot at once but darkens the screen only after the gun has finished its
 * shot.
 */
#include "game/stages/arcade/ArcadeLaserGunInsertCoinScript.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/stages/arcade/ArcadeKit.h"
#include "game/stages/arcade/ArcadeLaserGunStageObjectScript.h"
#include "game/stages/arcade/ArcadeNames.h"

namespace game {

void ArcadeLaserGunInsertCoinScript::Reflect(engine::TypeBuilder<ArcadeLaserGunInsertCoinScript>& type) {
    type.Field("buttonObject", &ArcadeLaserGunInsertCoinScript::buttonObject)
        .Field("screenObject", &ArcadeLaserGunInsertCoinScript::screenObject)
        .Field("gameDuration", &ArcadeLaserGunInsertCoinScript::gameDuration);
}

int ArcadeLaserGunInsertCoinScript::SavedSlot() const { return arcade::kLaserSlot; }

engine::Coroutine ArcadeLaserGunInsertCoinScript::runGame() {
    arcade::Tint(screenObject, arcade::kLit);
    if (buttonObject) arcade::SetTouchable(*buttonObject, true);
    co_await engine::WaitForSeconds(gameDuration);
    StartCoroutine(endGame());
}

engine::Coroutine ArcadeLaserGunInsertCoinScript::endGame() {
    FinishGame();
    if (buttonObject) {
        // This stops new taps only; a shot in progress is the gun's own coroutine and runs on to
        // its end.
        for (auto* collider : buttonObject->GetComponents<engine::Collider>()) collider->enabled = false;
        // The screen stays lit while a shot runs.
        while (buttonObject) {
            // The gun is looked up again after every half second, since the button may have been
            // destroyed during the wait.
            auto* gun = buttonObject->GetComponent<ArcadeLaserGunStageObjectScript>();
            if (gun == nullptr || !gun->checkFiring()) break;
            co_await engine::WaitForSeconds(0.5f);
        }
    }
    // A game paid while the last shot ran keeps the screen lit.
    if (!isRunning) arcade::Tint(screenObject, arcade::kDark);
}

}  // namespace game
