/*
 * Grows the puddle through a scale animation on top of the base weapon's start, and marks it as
 * landed at each contact before the inherited collision handling runs.
 */
#include "game/stages/classroom/HighSchoolWaterScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/toolkit/OrloTool.h"

namespace game {

void HighSchoolWaterScript::Start() {
    WeaponScript::Start();
    transform().SetLocalScale({0.1f, 0.1f, 0.1f});
    OrloTool::ScaleTo(gameObject(), {1.0f, 1.0f, 1.0f}, 1.0f);
}

void HighSchoolWaterScript::OnCollisionEnter(const engine::Collision& contact) {
    // Set ahead of the base call so that the inherited handler already finds the puddle landed at
    // its first contact.
    hasLanded = true;
    FastFoodIceCubeWeaponScript::OnCollisionEnter(contact);
}

}  // namespace game
