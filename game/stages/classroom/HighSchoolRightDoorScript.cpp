/*
 * Opens and closes the door, and keeps its sprite, depth, collider and saved state in agreement.
 * The key calls OpenDoor directly, while ClickAction chooses between OpenDoor and CloseDoor. Start
 * brings back the saved state by running the same OpenDoor with its sound turned off.
 */
#include "game/stages/classroom/HighSchoolRightDoorScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "game/play/StageProps.h"
#include "game/stages/classroom/ClassroomNames.h"
#include "game/stages/classroom/HighSchoolVPScript.h"
#include "game/toolkit/OrloTool.h"

namespace game {

using namespace classroom;

void HighSchoolRightDoorScript::Reflect(engine::TypeBuilder<HighSchoolRightDoorScript>& type) {
    type.Field("vicePrincipal", &HighSchoolRightDoorScript::vicePrincipal)
        .Field("openSound", &HighSchoolRightDoorScript::openSound)
        .Field("closeSound", &HighSchoolRightDoorScript::closeSound)
        .Field("openSprite", &HighSchoolRightDoorScript::openSprite)
        .Field("closedSprite", &HighSchoolRightDoorScript::closedSprite)
        .Field("openColliderCentre", &HighSchoolRightDoorScript::openColliderCentre);
}

void HighSchoolRightDoorScript::Start() {
    // The closed position and collider centre must be read before OpenDoor below changes them,
    // because CloseDoor restores the door from these copies.
    homePosition = transform().localPosition();
    if (const auto* box = GetComponent<engine::BoxCollider>()) closedColliderCentre = box->center;
    const int saved = StageProps::SavedValue(kStage, kDoorSlot);
    // A door still locked in the save is not made clickable here; OpenDoor does that once the key
    // is used.
    if (saved == kDoorClosed || saved == kDoorOpen) isClickable = true;
    if (saved == kDoorOpen) {
        isSilent = true;
        OpenDoor();
        isSilent = false;
    }
}

void HighSchoolRightDoorScript::ClickAction(const engine::Vector3&, const engine::Vector3&) {
    if (!isOpen) {
        OpenDoor();
        return;
    }
    // He is sent back only when a click shuts the door, and before it closes; CloseDoor itself
    // leaves him alone.
    if (vicePrincipal) vicePrincipal->resetTheVP();
    CloseDoor();
}

void HighSchoolRightDoorScript::SetColliderCentre(const engine::Vector3& centre) {
    if (auto* box = GetComponent<engine::BoxCollider>()) box->center = centre;
}

void HighSchoolRightDoorScript::OpenDoor() {
    isOpen = true;
    if (!isSilent && openSound) OrloTool::PlaySound(openSound.shared(), transform().position());
    OrloTool::SwitchImageTo(gameObject(), openSprite);
    engine::Vector3 p = transform().localPosition();
    p.z = kOpenDepth;
    transform().SetLocalPosition(p);
    if (openColliderCentre) SetColliderCentre(openColliderCentre->localPosition());
    isClickable = true;
    StageProps::SetSavedValue(kStage, kDoorSlot, kDoorOpen);
    // The vice-principal objective is unlocked only if the door objective is showing at this
    // moment, so the test has to come before that objective is completed.
    if (StageProps::IsShowing(kDoorObjective)) {
        StageProps::UnlockIfLocked(kVicePrincipalObjective);
        StageProps::CompleteIfShowing(kDoorObjective);
    }
}

void HighSchoolRightDoorScript::CloseDoor() {
    isOpen = false;
    if (closeSound) OrloTool::PlaySound(closeSound.shared(), transform().position());
    OrloTool::SwitchImageTo(gameObject(), closedSprite);
    transform().SetLocalPosition(homePosition);
    SetColliderCentre(closedColliderCentre);
    // Saved as closed and not as locked, so the next Start leaves the door clickable and the key
    // counts as used.
    StageProps::SetSavedValue(kStage, kDoorSlot, kDoorClosed);
}

}  // namespace game
