/*
 * Keeps the door's key out of sight until the desk shows it, and uses it up on the door. Once
 * isUsed is set, Show does nothing, so opening the desk again cannot bring the key back.
 */
#include "game/stages/classroom/HighSchoolKeyScript.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/play/StageProps.h"
#include "game/stages/classroom/ClassroomNames.h"
#include "game/stages/classroom/HighSchoolRightDoorScript.h"

namespace game {

using namespace classroom;

void HighSchoolKeyScript::Reflect(engine::TypeBuilder<HighSchoolKeyScript>& type) {
    type.Field("door", &HighSchoolKeyScript::door);
}

void HighSchoolKeyScript::Start() {
    gameObject().SetActive(false);
    SetColliderEnabled(false);
    // Any saved state other than locked means that the door was opened before, so the key starts
    // out used.
    isUsed = StageProps::SavedValue(kStage, kDoorSlot) != kDoorLocked;
}

void HighSchoolKeyScript::SetColliderEnabled(bool enabled) {
    if (auto* collider = GetComponent<engine::Collider>()) collider->enabled = enabled;
}

void HighSchoolKeyScript::ApplyStageObjectAction(engine::GameObject* target) {
    // Dropped on anything but its own door, the key stays as it was and can be tried again.
    if (target == nullptr || target != door.Get()) return;
    if (auto* script = target->GetComponent<HighSchoolRightDoorScript>()) script->OpenDoor();
    isUsed = true;
    SetColliderEnabled(false);
    Hide();
}

void HighSchoolKeyScript::Hide() { gameObject().SetActive(false); }

void HighSchoolKeyScript::Show() {
    if (!isUsed) gameObject().SetActive(true);
}

}  // namespace game
