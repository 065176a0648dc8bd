/*
 * Waits for a steady contact between the dragged pump and the boss, then moves the boss's head to
 * the nozzle and ties it there with a fixed joint. The collision handlers start and cancel the
 * wait, WaitAndAttachToBoss picks the head, and AttachBoss hands over to HoldAtTheNozzle for the
 * joint. Three states keep attempts apart: hasCollided for the contact, isAttaching for the gap
 * before the joint, and joint for the hold itself.
 */
#include "game/weapons/handheld/BikePumpWeaponScript.h"

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collision.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/Rigidbody.h"
#include "game/boss/BodyPart.h"
#include "game/boss/BossScript.h"
#include "game/play/PlayScene.h"
#include "game/toolkit/OrloConst.h"

namespace game {

// The wait is registered by name because the collision handlers start and stop it by that same
// name.
void BikePumpWeaponScript::Reflect(engine::TypeBuilder<BikePumpWeaponScript>& type) {
    type.Field("nozzle", &BikePumpWeaponScript::nozzle)
        .Field("attachDelay", &BikePumpWeaponScript::attachDelay)
        .Coroutine("WaitAndAttachToBoss", &BikePumpWeaponScript::WaitAndAttachToBoss);
}

void BikePumpWeaponScript::Update() {
    PointTowardsBossActionMeleeWeapon::Update();
    if (!boss) boss = PlayScene::CurrentBoss();
}

void BikePumpWeaponScript::OnCollisionEnter(const engine::Collision& contact) {
    const engine::GameObject* other = contact.gameObject.Get();
    if (other == nullptr || !other->CompareTag(OrloConst::bossTag) || hasCollided || !isDragging) return;
    // Here the flag means an attachment is pending.
    StartCoroutine("WaitAndAttachToBoss");
    // The end of the wait does not clear this, so one unbroken contact gives one attempt.
    hasCollided = true;
}

void BikePumpWeaponScript::OnCollisionExit(const engine::Collision& contact) {
    const engine::GameObject* other = contact.gameObject.Get();
    if (other == nullptr || !other->CompareTag(OrloConst::bossTag) || !hasCollided || !isDragging) return;
    StopCoroutine("WaitAndAttachToBoss");
    hasCollided = false;
}

engine::Coroutine BikePumpWeaponScript::WaitAndAttachToBoss() {
    co_await engine::WaitForSeconds(attachDelay);
    // Checked after the wait, because the boss may have gone or been knocked out meanwhile.
    if (!boss || boss->bossState == BossState::KnockedOut || !boss->head) co_return;
    engine::Log::Info("Bike pump takes the boss's head");
    AttachBoss(boss->head->gameObject());
}

void BikePumpWeaponScript::AttachBoss(engine::GameObject& part) {
    if (joint || isAttaching || !nozzle) return;
    auto* partBody = part.GetComponent<engine::Rigidbody>();
    if (partBody == nullptr) return;
    const engine::Vector3 tip = nozzle->transform().position();
    engine::Transform& held = part.transform();
    // The part keeps its own depth; just x and y are taken from the nozzle.
    held.SetPosition({tip.x, tip.y, held.position().z});
    // Only a turn about the view axis is taken out: such a part stands upright.
    engine::Quaternion upright = held.rotation();
    upright.z = 0.0f;
    held.SetRotation(upright.normalized());
    // A joint built before the physics has moved the part would tear at once.
    isAttaching = true;
    StartCoroutine(HoldAtTheNozzle(partBody));
}

engine::Coroutine BikePumpWeaponScript::HoldAtTheNozzle(engine::Ref<engine::Rigidbody> part) {
    co_await engine::WaitForFixedUpdate();
    // Cleared before the checks below, so an attempt that ends there does not block the next one.
    isAttaching = false;
    if (!part || joint) co_return;
    auto* hold = gameObject().AddComponent<engine::FixedJoint>();
    hold->connectedBody = part;
    hold->breakForce = kBreakForce;
    joint = hold;
    ++headHoldCount;
}

}  // namespace game
