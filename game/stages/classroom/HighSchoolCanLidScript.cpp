/*
 * Passes a click on the lid to the can script on its parent object, so both share one toggle;
 * without such a parent nothing happens.
 */
#include "game/stages/classroom/HighSchoolCanLidScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/stages/classroom/HighSchoolCanScript.h"

namespace game {

void HighSchoolCanLidScript::ClickAction(const engine::Vector3&, const engine::Vector3&) {
    engine::Transform* parent = transform().parent();
    if (parent == nullptr) return;
    if (auto* can = parent->gameObject().GetComponent<HighSchoolCanScript>()) can->clickCan();
}

}  // namespace game
