/*
 * Takes a coin from the checks through payment to the start of the derived machine's runGame. That
 * game has to reach FinishGame, or the slot stays busy and a locking machine keeps the lock.
 */
#include "game/stages/arcade/ArcadeMachineInsertCoinScript.h"

#include "engine/core/GameObject.h"
#include "game/play/StageProps.h"
#include "game/stages/arcade/ArcadeKit.h"
#include "game/stages/arcade/ArcadeNames.h"
#include "game/stages/arcade/ArcadeStageScript.h"

namespace game {

void ArcadeMachineInsertCoinScript::InsertCoinAction() {
    const bool locking = TakesLock();
    if (locking) stageScript = arcade::CurrentArcade();
    if (isRunning) return;
    // A locking machine waits silently while the other locking machine runs.
    if (locking && (!stageScript || !stageScript->canTurnOnMachine())) return;
    // Payment is the last check, so a busy or locked-out machine takes no coins.
    if (!PayIfAffordable()) return;
    isRunning = true;
    ++gamesPaid;
    StageProps::CountHit(gameObject());
    if (!locking) stageScript = arcade::CurrentArcade();
    if (locking && stageScript) stageScript->disableMachine();
    // The play is recorded before checkAllMech runs, so this machine's mark is already in place.
    if (StageProps::SavedValue(arcade::kStage, SavedSlot()) == 0) StageProps::SetSavedValue(arcade::kStage, SavedSlot(), 1);
    if (stageScript) stageScript->checkAllMech();
    StartCoroutine(runGame());
}

void ArcadeMachineInsertCoinScript::FinishGame() {
    isRunning = false;
    if (!TakesLock()) return;
    stageScript = arcade::CurrentArcade();
    if (stageScript) stageScript->enableMachine();
}

}  // namespace game
