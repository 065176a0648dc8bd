#pragma once
// What the arcade's four coin slots share: a coin pays a game only while the machine is idle
// (and, for the two machines that move the boss, while the other one is idle too) and its price
// lies below the coins held; a paid game marks the machine played, may complete the all-machines
// objective and starts the machine's own game.
#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"
#include "game/play/InsertCoinScript.h"

namespace game {

class ArcadeStageScript;

class ArcadeMachineInsertCoinScript : public InsertCoinScript {
    BRAKKEL_COMPONENT(ArcadeMachineInsertCoinScript, InsertCoinScript)
public:
    bool isRunning = false;
    engine::Ref<ArcadeStageScript> stageScript;
    /// Games paid (for the run report).
    int gamesPaid = 0;

    static void Reflect(engine::TypeBuilder<ArcadeMachineInsertCoinScript>&) {}

    void InsertCoinAction() override;

protected:
    /// The arcade saved slot that records a play of this machine.
    virtual int SavedSlot() const = 0;
    /// Whether this machine takes the machine lock while it runs.
    virtual bool TakesLock() const { return false; }
    virtual engine::Coroutine runGame() = 0;
    /// The end every game shares: idle again, the lock given back.
    void FinishGame();
};

}  // namespace game
