/*
 * Swaps the desk between open and shut on each click and keeps the key in step with it, both its
 * visibility and its collider.
 */
#include "game/stages/classroom/HighSchoolRightDeskScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/stages/classroom/HighSchoolKeyScript.h"
#include "game/toolkit/OrloTool.h"

namespace game {

void HighSchoolRightDeskScript::Reflect(engine::TypeBuilder<HighSchoolRightDeskScript>& type) {
    type.Field("openSprite", &HighSchoolRightDeskScript::openSprite)
        .Field("closedSprite", &HighSchoolRightDeskScript::closedSprite)
        .Field("clickSound", &HighSchoolRightDeskScript::clickSound)
        .Field("key", &HighSchoolRightDeskScript::key);
}

// Both branches act on the state before the click, so isOpen is flipped last. Opening enables the
// key's collider even for a used key, but Show leaves that key's object inactive.
void HighSchoolRightDeskScript::ClickAction(const engine::Vector3&, const engine::Vector3&) {
    if (isOpen) {
        OrloTool::SwitchImageTo(gameObject(), closedSprite);
        if (key) {
            key->Hide();
            key->SetColliderEnabled(false);
        }
    } else {
        OrloTool::SwitchImageTo(gameObject(), openSprite);
        if (key) {
            key->Show();
            key->SetColliderEnabled(true);
        }
    }
    if (clickSound) OrloTool::PlaySound(clickSound.shared(), transform().position());
    isOpen = !isOpen;
}

}  // namespace game
