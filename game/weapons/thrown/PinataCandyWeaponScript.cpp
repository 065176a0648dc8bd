/*
 * Filters a candy's contacts before the ordinary weapon handling sees them, ignoring other weapons
 * and tallying hits on the boss.
 */
#include "game/weapons/thrown/PinataCandyWeaponScript.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collision.h"
#include "game/toolkit/OrloConst.h"
#include "game/weapons/thrown/PinataWeaponScript.h"

namespace game {

void PinataCandyWeaponScript::Reflect(engine::TypeBuilder<PinataCandyWeaponScript>& /*type*/) {}

void PinataCandyWeaponScript::OnCollisionEnter(const engine::Collision& contact) {
    const engine::GameObject* other = contact.gameObject.Get();
    if (other == nullptr || other->GetComponent<WeaponScript>() != nullptr) return;
    // Tested before the base call, so the hit being handled now is judged by the state earlier
    // contacts left.
    if (!hasCollided && other->CompareTag(OrloConst::bossTag)) ++PinataWeaponScript::tally.candyHits;
    WeaponScript::OnCollisionEnter(contact);
}

}  // namespace game
