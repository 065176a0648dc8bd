/*
 * Turns a trigger entry into a release of the boss from the tire; the release clears the in-swing
 * flag, so further parts entering the zone do nothing until he is caught again.
 */
#include "game/stages/playground/PlaygroundSwingBreakScript.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/play/PlayScene.h"
#include "game/stages/playground/PlaygroundKit.h"
#include "game/stages/playground/PlaygroundSwingTireScript.h"

namespace game {

void PlaygroundSwingBreakScript::Reflect(engine::TypeBuilder<PlaygroundSwingBreakScript>& type) {
    type.Field("swing", &PlaygroundSwingBreakScript::swing);
}

void PlaygroundSwingBreakScript::OnTriggerEnter(engine::Collider& other) {
    if (!swing || !swing->isBossInSwing() || !playground::IsBossPart(other.gameObject())) return;
    if (PlayScene::CurrentBoss() != nullptr) swing->DetachBossFromSwingNoFlyToScreen();
}

}  // namespace game
