/*
 * Passes a blast on to the display case by waiting detonateDelay and then calling its
 * DetonateAction, which does the counting and cracking.
 */
#include "game/stages/fastfood/FastFoodDisplayCaseDetonaterScript.h"

#include "game/stages/fastfood/FastFoodDisplayCaseScript.h"

namespace game {

void FastFoodDisplayCaseDetonaterScript::Reflect(engine::TypeBuilder<FastFoodDisplayCaseDetonaterScript>& type) {
    type.Field("displayCase", &FastFoodDisplayCaseDetonaterScript::displayCase);
}

engine::Coroutine FastFoodDisplayCaseDetonaterScript::DetonateWithDelayIEnum() {
    co_await engine::WaitForSeconds(detonateDelay);
    // Looked up after the wait, so a case that is gone by then is skipped.
    if (FastFoodDisplayCaseScript* target = displayCase.Get()) target->DetonateAction();
}

}  // namespace game
