#pragma once
// The pinball table's coin slot: a paid game (which takes the machine lock) clears the cover and
// raises the table into play for thirty seconds, then lowers it and covers it again. The table
// moves between its rest and raised places, so a game paid while the last one's table still goes
// down raises it as high as ever and it comes back to rest after.
#include "game/stages/arcade/ArcadeMachineInsertCoinScript.h"

namespace game {

class ArcadePinballInsertCoinScript : public ArcadeMachineInsertCoinScript {
    BRAKKEL_COMPONENT(ArcadePinballInsertCoinScript, ArcadeMachineInsertCoinScript)
public:
    static constexpr float kRaiseTime = 1.0f;
    static constexpr engine::Vector3 kRaise{0.0f, 1.0f, 0.0f};

    engine::Ref<engine::GameObject> tableObject;
    engine::Ref<engine::GameObject> coverObject;
    float gameDuration = 30.0f;

    static void Reflect(engine::TypeBuilder<ArcadePinballInsertCoinScript>& type);

    void Start() override;
    engine::Coroutine endGame();

protected:
    int SavedSlot() const override;
    bool TakesLock() const override { return true; }
    engine::Coroutine runGame() override;

private:
    /// The table's place between games, in its parent's space.
    engine::Vector3 tableRest_{};
};

}  // namespace game
