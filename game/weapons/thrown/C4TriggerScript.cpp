/*
 * On contact with an object tagged as the boss, moves the parent to the mirror image of this
 * body's position across x = 0.
 */
#include "game/weapons/thrown/C4TriggerScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collision.h"
#include "game/toolkit/OrloConst.h"

namespace game {

void C4TriggerScript::OnCollisionEnter(const engine::Collision& contact) {
    const engine::GameObject* other = contact.gameObject.Get();
    if (other == nullptr || !other->CompareTag(OrloConst::bossTag)) return;
    engine::Transform* parent = transform().parent();
    if (parent == nullptr) return;
    const engine::Vector3 here = transform().position();
    // The parent is moved and this body goes with it; a body at x = 3 sends the parent to x = -3.
    parent->SetPosition({-here.x, here.y, here.z});
}

}  // namespace game
