/*
 * Starts a candy shower through the stage and then locks itself for a while. The light shows the
 * locked state: ClickAction clears isReady and lights the button, and ResetButton undoes both
 * after the wait.
 */
#include "game/stages/candy/CandyShopCeilingButtonScript.h"

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "game/stages/candy/CandyShopStageScript.h"

namespace game {

void CandyShopCeilingButtonScript::Reflect(engine::TypeBuilder<CandyShopCeilingButtonScript>& type) {
    type.Field("stageScript", &CandyShopCeilingButtonScript::stageScript);
}

void CandyShopCeilingButtonScript::ShowLit(bool lit) {
    if (auto* renderer = GetComponent<engine::Renderer>()) renderer->enabled = lit;
}

void CandyShopCeilingButtonScript::Start() { ShowLit(false); }

void CandyShopCeilingButtonScript::ClickAction(const engine::Vector3&, const engine::Vector3&) {
    if (!isReady) return;
    if (CandyShopStageScript* stage = stageScript.Get()) stage->HandleCandyButton();
    // Cleared before the reset coroutine starts, so one reset is pending at a time and a later tap
    // can't be cut short by an earlier timer.
    isReady = false;
    ShowLit(true);
    StartCoroutine(ResetButton(kLitTime));
}

engine::Coroutine CandyShopCeilingButtonScript::ResetButton(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    isReady = true;
    ShowLit(false);
}

}  // namespace game
