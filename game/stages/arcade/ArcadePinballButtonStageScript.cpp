/*
 * Passes a tap on the button to the flipper's buttonClick, and does nothing if no flipper is set
 * or it lacks the script.
 */
#include "game/stages/arcade/ArcadePinballButtonStageScript.h"

#include "engine/core/GameObject.h"
#include "game/stages/arcade/ArcadePinballStageObjectScript.h"

namespace game {

void ArcadePinballButtonStageScript::ClickAction(const engine::Vector3& start, const engine::Vector3& end) {
    if (!flipperObject) return;
    if (auto* flipper = flipperObject->GetComponent<ArcadePinballStageObjectScript>()) flipper->buttonClick(start, end);
}

}  // namespace game
