/*
 * Catches the current boss with a joint between the cauldron and his head, changes his shape while
 * he is held and puts him back afterwards. A contact at the mouth leads to one of two attach
 * methods; both go through HoldHead and then Loosen, which makes the joint breakable and lets
 * Update watch it. An empty bossJoint while watched is taken as a tear. SetBossToNormal is the
 * common way out, for a tear, a dead boss, removal or destruction, and holding_ keeps a catch from
 * being counted as released twice.
 */
#include "game/weapons/summoned/cauldron/WitchCauldronWeaponScript.h"

#include "engine/base/Color.h"
#include "engine/base/Quaternion.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/Rigidbody.h"
#include "game/boss/BodyPart.h"
#include "game/boss/BossHandler.h"
#include "game/boss/BossScript.h"
#include "game/play/PlayScene.h"
#include "game/toolkit/OrloConst.h"
#include "game/weapons/summoned/SummonedTally.h"

namespace game {

using engine::Vector3;

void WitchCauldronWeaponScript::Reflect(engine::TypeBuilder<WitchCauldronWeaponScript>& type) {
    type.Field("headLift", &WitchCauldronWeaponScript::headLift)
        .Field("mouthName", &WitchCauldronWeaponScript::mouthName);
}

void WitchCauldronWeaponScript::Start() {
    WeaponScript::Start();
    isJointWatched = false;
    boss = PlayScene::CurrentBoss();
    BossHandler::onSpawnBoss.Subscribe(this, &WitchCauldronWeaponScript::SpawnBossHandler);
    subscribed_ = true;
}

void WitchCauldronWeaponScript::OnDestroy() {
    // The flag covers a cauldron destroyed before Start has subscribed it.
    if (subscribed_) BossHandler::onSpawnBoss.Unsubscribe(this, &WitchCauldronWeaponScript::SpawnBossHandler);
    subscribed_ = false;
    // Destroyed plainly (eaten, a stage change) as well as removed: never leave him shrunk and
    // with trigger colliders.
    if (holding_) SetBossToNormal();
    WeaponScript::OnDestroy();
}

void WitchCauldronWeaponScript::SpawnBossHandler(BossID) { boss = PlayScene::CurrentBoss(); }

// One contact point on the collider named mouthName is enough; thisCollider is the cauldron's side
// of the contact.
bool WitchCauldronWeaponScript::TouchesMouth(const engine::Collision& contact) const {
    for (const auto& point : contact.contacts) {
        if (point.thisCollider && point.thisCollider->gameObject().name() == mouthName) return true;
    }
    return false;
}

void WitchCauldronWeaponScript::OnCollisionEnter(const engine::Collision& contact) {
    WeaponScript::OnCollisionEnter(contact);
    if (!TouchesMouth(contact)) return;
    BossScript* current = PlayScene::CurrentBoss();
    // An existing joint blocks a second catch while he is held.
    if (current == nullptr || current->IsBossDead() || bossJoint) return;
    engine::GameObject* other = contact.gameObject.Get();
    // Only the boss goes in: the floor, a wall or another weapon at the mouth catch nothing.
    const BodyPart* part = other != nullptr && other->CompareTag(OrloConst::bossTag) ? other->GetComponent<BodyPart>() : nullptr;
    if (part == nullptr || part->boss.Get() != current) return;
    boss = current;
    if (part->bodyPartType == BodyPartType::Head) {
        AttachBossToCauldron();
        PlayClipSet(bossHitSound, transform().position());
    } else {
        AttachToCauldronTorso();
    }
}

// The checks all come before the first change, so a false result leaves the head's collider and
// holding_ as they were.
bool WitchCauldronWeaponScript::HoldHead() {
    if (!boss || !boss->head) return false;
    auto* body = boss->head->GetComponent<engine::Rigidbody>();
    if (body == nullptr) return false;
    if (auto* collider = boss->head->GetComponent<engine::Collider>()) collider->isTrigger = true;
    // A catch whose joint went without tearing (nothing restored him) ends as the next begins.
    if (holding_) SummonedTally::Count(&SummonedTally::cauldronReleases, "cauldronReleases");
    // A fixed joint keeps the pose the two bodies have when joined, so the head must be placed
    // before this.
    bossJoint = gameObject().AddComponent<engine::FixedJoint>();
    bossJoint->connectedBody = body;
    holding_ = true;
    SummonedTally::Count(&SummonedTally::cauldronCatches, "cauldronCatches");
    return true;
}

void WitchCauldronWeaponScript::AttachBossToCauldron() {
    if (!boss || !boss->head) return;
    engine::Transform& head = boss->head->transform();
    if (boss->body) {
        const engine::Transform& body = boss->body->transform();
        // The pose is kept relative to the body, which may move before the release. With the body
        // at 30 degrees and the head at 50 the stored turn is 20; a body later at 90 puts the head
        // back at 110.
        headOnBody_ = body.InverseTransformPoint(head.position());
        headTurnOnBody_ = engine::Quaternion::Inverse(body.rotation()) * head.rotation();
        headMoved_ = true;
    }
    head.SetLocalScale({0.7f, 0.8f, 0.9f});
    // Upside down in the rim, taken along the cauldron's own up: one that came down mouth first
    // over his head holds it in its mouth, not sticking out of its bottom.
    const Vector3 rim = transform().TransformPoint({0.0f, 2.0f * headLift, 0.0f});
    // With headLift at 0.1 the rim lies 0.2 up the cauldron's own y axis. The head keeps its z, so
    // he stays at his depth.
    head.SetPosition({rim.x, rim.y, head.position().z});
    head.SetRotation(transform().rotation() * engine::Quaternion::Euler(0.0f, 0.0f, 180.0f));
    if (!HoldHead()) return;
    if (BossScript* current = PlayScene::CurrentBoss()) {
        current->PlayOuchAction();
        current->changeBossColour(engine::Color::red, kTintTime);
    }
    StartCoroutine(DelayDestroyJointHead(kUnbreakableTime));
}

// The head is not moved here, so this catch stores no pose for ReturnHead.
void WitchCauldronWeaponScript::AttachToCauldronTorso() {
    if (!boss) return;
    if (boss->body) boss->body->transform().SetLocalScale({0.8f, 0.4f, 0.2f});
    // Size zero hides the limbs without destroying them, so SetBossToNormal can bring them back.
    for (const auto& limb : {boss->leftHand, boss->rightHand, boss->leftFoot, boss->rightFoot}) {
        if (limb) limb->transform().SetLocalScale(Vector3::zero);
    }
    if (!HoldHead()) return;
    if (BossScript* current = PlayScene::CurrentBoss()) {
        current->PlayTwitchingAction();
        current->changeBossColour(engine::Color::red, kTintTime);
    }
    StartCoroutine(DelayDestroyJointTorsoe(kUnbreakableTime));
}

engine::Coroutine WitchCauldronWeaponScript::DelayDestroyJointTorsoe(float seconds) { return Loosen(seconds, kPotBreakForce); }

engine::Coroutine WitchCauldronWeaponScript::DelayDestroyJointHead(float seconds) { return Loosen(seconds, kHeadBreakForce); }

// Until the wait is over the joint keeps the break force it was created with; after it the pot
// lets go at 20 and the rim at 10. The joint may be gone by then, and there is nothing left to
// loosen.
engine::Coroutine WitchCauldronWeaponScript::Loosen(float seconds, float breakForce) {
    co_await engine::WaitForSeconds(seconds);
    if (!bossJoint) co_return;
    bossJoint->breakForce = breakForce;
    isJointWatched = true;
}

void WitchCauldronWeaponScript::Update() {
    if (!isJointWatched) return;
    if (!bossJoint) {
        SetBossToNormal();
        // Clearing the flag makes the restore run once per tear and not on each frame.
        isJointWatched = false;
        if (boss) boss->SetCollidersTrigger(false);
        return;
    }
    BossScript* current = PlayScene::CurrentBoss();
    // A boss found dead in a loosened joint is let go at once, with a break force of zero.
    // isJointWatched stays set, so Update passes through SetBossToNormal again when the joint has
    // gone; holding_ is false by then, so the release is not counted twice.
    if (current != nullptr && (current->IsBossDead() || current->isFruitNinjaKill)) {
        bossJoint->breakForce = 0.0f;
        SetBossToNormal();
        current->PlayTwitchingAction();
    }
}

void WitchCauldronWeaponScript::ReturnHead() {
    if (!headMoved_) return;
    // Cleared before the checks, so a stored pose is used at most once.
    headMoved_ = false;
    if (!boss || !boss->head || !boss->body) return;
    const engine::Transform& body = boss->body->transform();
    engine::Transform& head = boss->head->transform();
    head.SetPosition(body.TransformPoint(headOnBody_));
    head.SetRotation(body.rotation() * headTurnOnBody_);
    // Speed picked up while riding the cauldron would otherwise carry the head off again.
    if (auto* rigidbody = boss->head->GetComponent<engine::Rigidbody>()) rigidbody->SetVelocity(Vector3::zero);
}

void WitchCauldronWeaponScript::SetBossToNormal() {
    // Every catch ends here once, whichever way it ends.
    if (holding_) SummonedTally::Count(&SummonedTally::cauldronReleases, "cauldronReleases");
    holding_ = false;
    if (!boss) return;
    // Has to come before the sizes and colliders are restored, because the neck joint is rebuilt
    // from the pose found then.
    ReturnHead();
    // One is taken as the resting size of each part, whichever way he was caught.
    for (const auto& part : {boss->head, boss->body, boss->leftHand, boss->rightHand, boss->leftFoot, boss->rightFoot}) {
        if (part) part->transform().SetLocalScale(Vector3::one);
    }
    boss->SetCollidersTrigger(false);
    if (BossScript* current = PlayScene::CurrentBoss()) current->changeBossColour(engine::Color::white, kTintTime);
}

void WitchCauldronWeaponScript::DestroyWeapon() {
    if (boss) boss->SetCollidersTrigger(false);
    // This clears holding_, so OnDestroy does not restore him a second time.
    SetBossToNormal();
    WeaponScript::DestroyWeapon();
}

}  // namespace game
