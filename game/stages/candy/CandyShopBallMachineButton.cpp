/*
 * Runs the crank of the gumball machine from tap to shot. ClickAction only starts AnimateButton,
 * which steps through the frames and sounds over time and then has the stage eject the gumball.
 * isReady is false for the whole turn.
 */
#include "game/stages/candy/CandyShopBallMachineButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "game/play/StageProps.h"
#include "game/stages/candy/CandyShopStageScript.h"
#include "game/toolkit/OrloTool.h"

namespace game {

void CandyShopBallMachineButton::Reflect(engine::TypeBuilder<CandyShopBallMachineButton>& type) {
    type.Field("machineSprite", &CandyShopBallMachineButton::machineSprite)
        .Field("stageScript", &CandyShopBallMachineButton::stageScript)
        .Field("turnSound1", &CandyShopBallMachineButton::turnSound1)
        .Field("turnSound2", &CandyShopBallMachineButton::turnSound2)
        .Field("restingFrame", &CandyShopBallMachineButton::restingFrame)
        .Field("turningFrame1", &CandyShopBallMachineButton::turningFrame1)
        .Field("turningFrame2", &CandyShopBallMachineButton::turningFrame2);
}

void CandyShopBallMachineButton::ShowFrame(const std::string& frame) {
    if (machineSprite) OrloTool::ChangeSprite(machineSprite.Get(), frame);
}

void CandyShopBallMachineButton::ClickAction(const engine::Vector3&, const engine::Vector3&) {
    if (!isReady) return;
    // Cleared before the coroutine starts, so further taps during the turn are dropped and two
    // animations can't overlap.
    isReady = false;
    StartCoroutine(AnimateButton());
}

engine::Coroutine CandyShopBallMachineButton::AnimateButton() {
    co_await engine::WaitForSeconds(kTapDelay);
    ShowFrame(turningFrame1);
    stages::PlayAt(turnSound1, transform().position());
    co_await engine::WaitForSeconds(kFrameTime);
    ShowFrame(turningFrame2);
    stages::PlayAt(turnSound2, transform().position());
    co_await engine::WaitForSeconds(kFrameTime);
    ShowFrame(restingFrame);
    // The waits add up to 0.1 + 0.3 + 0.3 = 0.7 s. The machine is made ready before the stage is
    // looked up, so it recovers even when there is no stage to shoot for it.
    isReady = true;
    if (CandyShopStageScript* stage = stageScript.Get()) stage->EjectGumball();
}

}  // namespace game
