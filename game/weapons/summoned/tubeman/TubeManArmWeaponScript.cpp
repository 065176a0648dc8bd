/*
 * Shoves and hurts a boss part inside the arm's trigger, then ignores contacts until a timed
 * coroutine clears the flag. Entering and staying share one path, so a part that remains inside is
 * hit again after each cool-down.
 */
#include "game/weapons/summoned/tubeman/TubeManArmWeaponScript.h"

#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/toolkit/OrloConst.h"
#include "game/weapons/summoned/SummonedTally.h"

namespace game {

void TubeManArmWeaponScript::Reflect(engine::TypeBuilder<TubeManArmWeaponScript>& type) {
    type.Field("hitCooldown", &TubeManArmWeaponScript::hitCooldown)
        .Field("pushForce", &TubeManArmWeaponScript::pushForce)
        .Coroutine("HitCooldown", &TubeManArmWeaponScript::HitCooldown);
}

void TubeManArmWeaponScript::OnTriggerEnter(engine::Collider& other) {
    if (isCoolingDown || !other.gameObject().CompareTag(OrloConst::bossTag)) return;
    if (engine::Rigidbody* body = other.attachedRigidbody().Get()) {
        // Normalized, so the push is pushForce strong at any distance and points from the arm to
        // the part. A part without a rigidbody is still hurt.
        body->AddForce((other.transform().position() - transform().position()).normalized() * pushForce);
    }
    SendBossDamage(other, true);
    SummonedTally::Count(&SummonedTally::tubeManHits, "tubeManHits");
    // One flag serves the whole arm, so a hit on one part also shields the others until it clears.
    isCoolingDown = true;
    StartCoroutine("HitCooldown");
}

void TubeManArmWeaponScript::OnTriggerStay(engine::Collider& other) { OnTriggerEnter(other); }

engine::Coroutine TubeManArmWeaponScript::HitCooldown() {
    isCoolingDown = true;
    co_await engine::WaitForSeconds(hitCooldown);
    isCoolingDown = false;
}

}  // namespace game
