/*
 * While armed, the hook damages boss parts that enter its trigger, sets off an explosion at each
 * and joins one of them to itself with a breakable fixed joint. The joint reference doubles as the
 * "holding something" flag: a new hold needs it empty, and EndGrapple clears it. A timer started
 * with the hold ends it after releaseDelay, and the chainsaw ends it earlier when the player lets
 * go.
 */
#include "game/weapons/handheld/GrappleChainsawHookScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/Rigidbody.h"
#include "game/boss/BodyPart.h"
#include "game/toolkit/OrloConst.h"

namespace game {

void GrappleChainsawHookScript::Reflect(engine::TypeBuilder<GrappleChainsawHookScript>& type) {
    type.Field("releaseDelay", &GrappleChainsawHookScript::releaseDelay);
}

void GrappleChainsawHookScript::OnTriggerEnter(engine::Collider& other) {
    engine::GameObject& part = other.gameObject();
    if (!isArmed || !part.CompareTag(OrloConst::bossTag)) return;
    // Read before the damage: a knock-out may move or remove the part.
    const engine::Vector3 partPosition = part.transform().position();
    const engine::Ref<engine::Rigidbody> partBody = part.GetComponent<engine::Rigidbody>();
    SendBossDamage(other);
    DoExplosion(explosionPrefabsOnBoss[static_cast<std::size_t>(weaponLevelInInt())].Get(), explosionForce,
                explosionTorque, explosionRadius, explosionUpwardsModifier, partPosition);
    PlayClipSet(bossHitSound, transform().position());
    // A further part touched during a hold has already taken its damage and explosion above; it is
    // just not grabbed. A part without a rigidbody is hurt but cannot be held.
    if (joint || !partBody) return;
    auto* hold = gameObject().AddComponent<engine::FixedJoint>();
    hold->connectedBody = partBody;
    hold->breakForce = kBreakForce;
    joint = hold;
    ++partHoldCount;
    StartCoroutine(BreakGrapple());
}

// Reached from both the release timer and the chainsaw's OnDragEnd, so a call with nothing held
// must do nothing.
void GrappleChainsawHookScript::EndGrapple() {
    if (!joint) return;
    joint->connectedBody = nullptr;
    Destroy(joint.Get());
    joint = nullptr;
}

engine::Coroutine GrappleChainsawHookScript::BreakGrapple() {
    co_await engine::WaitForSeconds(releaseDelay);
    EndGrapple();
}

}  // namespace game
