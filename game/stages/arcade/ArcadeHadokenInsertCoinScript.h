#pragma once
// The fireball cabinet's coin slot: a paid game lights the screen and gives ten shots on the
// fire button; when the last is spent the screen goes dark and the button off.
#include "game/stages/arcade/ArcadeMachineInsertCoinScript.h"

namespace game {

class ArcadeHadokenInsertCoinScript : public ArcadeMachineInsertCoinScript {
    BRAKKEL_COMPONENT(ArcadeHadokenInsertCoinScript, ArcadeMachineInsertCoinScript)
public:
    engine::Ref<engine::GameObject> buttonObject;
    engine::Ref<engine::GameObject> screenObject;
    int shotsPerGame = 10;
    int shotsLeft = 0;

    static void Reflect(engine::TypeBuilder<ArcadeHadokenInsertCoinScript>& type);

    void Update() override;

    // --- virtual operations, in slot order ----------------------------------------------------
    virtual void useHadoken() { --shotsLeft; }
    virtual int getHadokenLeft() const { return shotsLeft; }

    /// The idle settings: not running, screen dark, button off.
    void endGame();

protected:
    int SavedSlot() const override;
    engine::Coroutine runGame() override;
};

}  // namespace game
