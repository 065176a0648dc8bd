/*
 * Lets the base class deal with the hit, then freezes the shard where it struck a wall or fastens
 * it to a boss part. Either one spends a stick from sticksLeft, and contacts with other things
 * leave it alone.
 */
#include "game/weapons/summoned/blizzard/IceSpellShardWeaponScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "game/toolkit/OrloConst.h"
#include "game/weapons/summoned/SummonedParts.h"
#include "game/weapons/summoned/SummonedTally.h"

namespace game {

void IceSpellShardWeaponScript::Reflect(engine::TypeBuilder<IceSpellShardWeaponScript>& type) {
    type.Field("sticksLeft", &IceSpellShardWeaponScript::sticksLeft);
}

void IceSpellShardWeaponScript::OnCollisionEnter(const engine::Collision& contact) {
    WeaponScript::OnCollisionEnter(contact);
    engine::GameObject* other = contact.gameObject.Get();
    // Tested after the base handler, so a shard already marked destroyed by then does not stick.
    if (other == nullptr || sticksLeft <= 0 || isDestroyed) return;
    auto* body = GetComponent<engine::Rigidbody>();
    if (other->CompareTag(OrloConst::wallTag)) {
        // Once kinematic, the body no longer answers to forces or gravity and stays where it hit.
        if (body != nullptr) body->isKinematic = true;
        sticksLeft -= 1;
        SummonedTally::Count(&SummonedTally::shardsStuck, "shardsStuck");
    } else if (other->CompareTag(OrloConst::bossTag)) {
        if (body != nullptr) {
            body->isKinematic = true;
            body->useGravity = false;
        }
        // Solid inside the part it rides, the shard would shove that part away for good.
        if (auto* collider = GetComponent<engine::Collider>()) collider->isTrigger = true;
        // The turn is worked out from world positions, shard to part, before the part becomes its
        // parent.
        transform().SetRotation(summoned::FlatLook(other->transform().position() - transform().position()));
        transform().SetParent(&other->transform());
        sticksLeft -= 1;
        SummonedTally::Count(&SummonedTally::shardsStuck, "shardsStuck");
    }
}

}  // namespace game
