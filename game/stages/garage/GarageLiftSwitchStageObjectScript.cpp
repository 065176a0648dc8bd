/*
 * Guards the car swap with one flag: a tap sets it and asks the stage for a new car, and the
 * stage's lift coroutine clears it through resetSwitch when the run ends.
 */
#include "game/stages/garage/GarageLiftSwitchStageObjectScript.h"

#include "engine/base/Color.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/play/PlayScene.h"
#include "game/play/StageScript.h"
#include "game/stages/garage/GarageStageScript.h"

namespace game {

void GarageLiftSwitchStageObjectScript::Reflect(engine::TypeBuilder<GarageLiftSwitchStageObjectScript>& type) {
    type.Field("stage", &GarageLiftSwitchStageObjectScript::stage);
}

void GarageLiftSwitchStageObjectScript::Start() {
    const PlayScene* scene = PlayScene::instance.Get();
    StageScript* current = scene != nullptr ? scene->GetCurrentStage() : nullptr;
    // Replaces whatever the stage field held; if the current stage has no GarageStageScript, the
    // reference is empty and taps do nothing.
    stage = current != nullptr ? current->GetComponent<GarageStageScript>() : nullptr;
}

void GarageLiftSwitchStageObjectScript::Light(const engine::Color& color) {
    if (auto* sprite = GetComponent<engine::SpriteRenderer>()) sprite->color = color;
}

void GarageLiftSwitchStageObjectScript::ClickAction(const engine::Vector3&, const engine::Vector3&) {
    if (!stage || isPressed) return;
    Light({1.0f, 1.0f, 1.0f, 1.0f});
    isPressed = true;
    stage->SwapNewCar();
}

void GarageLiftSwitchStageObjectScript::resetSwitch() {
    // Zero alpha hides the lit sprite altogether.
    Light({0.0f, 0.0f, 0.0f, 0.0f});
    isPressed = false;
}

}  // namespace game
