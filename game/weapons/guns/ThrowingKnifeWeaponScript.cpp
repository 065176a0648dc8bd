/*
 * Decides whether a projectile sticks and fixes it to what it touched. OnCollisionEnter asks
 * MarkStuck, which updates the stuck flags and can run the base hit, then calls Settle on a stuck
 * knife before destroyAfterHit is looked at.
 */
#include "game/weapons/guns/ThrowingKnifeWeaponScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collision.h"
#include "game/toolkit/OrloConst.h"

namespace game {

// The flags are set before the base hit, which therefore sees them updated. canCollide holds back
// only surfaces other than the boss. The result is the current state, so it is also true for a
// projectile that was stuck earlier.
bool ThrowingKnifeWeaponScript::MarkStuck(const engine::Collision& contact, bool baseHit) {
    engine::GameObject* other = contact.gameObject.Get();
    if (other == nullptr) return isStuck;
    if (other->CompareTag(OrloConst::bossTag)) {
        if (!isStuck && stickToBoss) {
            isStuck = true;
            isStuckToBoss = true;
        }
        if (baseHit) ArrowWeaponScript::OnCollisionEnter(contact);
    } else if (!isStuck && stickToOther && canCollide) {
        isStuck = true;
    }
    return isStuck;
}

void ThrowingKnifeWeaponScript::Settle(engine::GameObject& other) {
    // The flag is put back after StickTo, so isHoming reads the same before and after settling.
    const bool homing = isHoming;
    isHoming = false;  // the launch turn comes back even on a homing projectile
    StickTo(other);
    isHoming = homing;
}

void ThrowingKnifeWeaponScript::OnCollisionEnter(const engine::Collision& contact) {
    engine::GameObject* other = contact.gameObject.Get();
    if (other == nullptr || isDestroyed) return;
    if (MarkStuck(contact, true)) Settle(*other);
    if (destroyAfterHit) DestroyWeapon();
}

}  // namespace game
