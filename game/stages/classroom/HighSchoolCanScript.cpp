/*
 * Toggles the can between closed and open by tinting three pictures, and catches a boss whose
 * torso enters the open can fast enough. OnTriggerStay tests the entry and AttachBossToCan poses
 * and welds the head. DelayDestroyJoint sets isStuck a second later, and from then on Update
 * watches the weld and calls ReleaseBoss once it is gone. Release undoes the scale, depth and
 * trigger changes made on entry, so the two sides have to be changed together.
 */
#include "game/stages/classroom/HighSchoolCanScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SpriteRenderer.h"
#include "game/boss/BodyPart.h"
#include "game/boss/BossHandler.h"
#include "game/boss/BossScript.h"
#include "game/play/PlayScene.h"
#include "game/play/StageProps.h"
#include "game/stages/classroom/ClassroomNames.h"
#include "game/toolkit/OrloTool.h"

namespace game {

using namespace classroom;

namespace {
constexpr engine::Color kShown{1.0f, 1.0f, 1.0f, 1.0f};
// Zero alpha hides a picture but leaves its object active, so the lid's collider has to be
// switched separately or the unseen lid could still be hit.
constexpr engine::Color kHidden{0.0f, 0.0f, 0.0f, 0.0f};

void Tint(const engine::Ref<engine::GameObject>& picture, const engine::Color& color) {
    if (picture) OrloTool::SetNewColor(picture->GetComponent<engine::SpriteRenderer>(), color);
}
void SetCollider(const engine::Ref<engine::GameObject>& picture, bool enabled) {
    if (!picture) return;
    if (auto* collider = picture->GetComponent<engine::Collider>()) collider->enabled = enabled;
}
void MoveDepth(engine::Transform* part, float dz) {
    if (part == nullptr) return;
    engine::Vector3 p = part->position();
    p.z += dz;
    part->SetPosition(p);
}
}  // namespace

void HighSchoolCanScript::Reflect(engine::TypeBuilder<HighSchoolCanScript>& type) {
    type.Field("clickSound", &HighSchoolCanScript::clickSound)
        .Field("closedCanPicture", &HighSchoolCanScript::closedCanPicture)
        .Field("lidPicture", &HighSchoolCanScript::lidPicture)
        .Field("canFront", &HighSchoolCanScript::canFront)
        .Field("weldBreakForce1", &HighSchoolCanScript::weldBreakForce1)
        .Field("weldBreakForce2", &HighSchoolCanScript::weldBreakForce2)
        .Field("headLift", &HighSchoolCanScript::headLift)
        .Field("minEntrySpeedSqr", &HighSchoolCanScript::minEntrySpeedSqr)
        .Field("depthShift", &HighSchoolCanScript::depthShift);
}

void HighSchoolCanScript::Start() {
    isStuck = false;
    isOpenCan = false;
    boss = PlayScene::CurrentBoss();
    // The current boss is looked up again at each spawn, so the fallback used in OnTriggerStay
    // follows a change of boss.
    BossHandler::onSpawnBoss.Subscribe(this, &HighSchoolCanScript::SpawnBossHandler);
    Tint(lidPicture, kHidden);
    SetCollider(lidPicture, false);
    Tint(canFront, kHidden);
}

void HighSchoolCanScript::SpawnBossHandler(BossID) { boss = PlayScene::CurrentBoss(); }

void HighSchoolCanScript::clickCan() {
    const engine::Vector3 here = transform().position();
    ClickAction(here, here);
}

// The first click opens the can and the next closes it. While isStuck is set a click takes the
// second branch, which only sets the open look again, so the lid cannot go back on over the boss.
// If one of the three pictures is not set, the click does nothing.
void HighSchoolCanScript::ClickAction(const engine::Vector3&, const engine::Vector3&) {
    if (!closedCanPicture || !lidPicture || !canFront) return;
    if (isOpenCan && !isStuck) {
        Tint(closedCanPicture, kShown);
        Tint(lidPicture, kHidden);
        Tint(canFront, kHidden);
        SetCollider(lidPicture, false);
        isOpenCan = false;
    } else {
        Tint(closedCanPicture, kHidden);
        Tint(lidPicture, kShown);
        Tint(canFront, kShown);
        SetCollider(lidPicture, true);
        isOpenCan = true;
    }
    if (clickSound) OrloTool::PlaySound(clickSound.shared(), transform().position());
}

void HighSchoolCanScript::OnTriggerStay(engine::Collider& other) {
    // This runs again and again while a collider stays inside, so an existing weld has to rule out
    // a second one.
    if (!isOpenCan || weld || other.gameObject().name() != kTorsoName) return;
    const engine::Rigidbody* body = other.attachedRigidbody().Get();
    // The speed is compared squared: the default limit of 10 asks for more than about 3.16, so a
    // velocity of (0, -4) gives 16 and passes.
    if (body == nullptr || body->velocity().sqrMagnitude() <= minEntrySpeedSqr) return;
    const BodyPart* part = other.gameObject().GetComponent<BodyPart>();
    BossScript* owner = part != nullptr && part->boss ? part->boss.Get() : boss.Get();
    if (owner == nullptr || owner->headTransform() == nullptr) return;
    const engine::Vector3 d = transform().position() - owner->headTransform()->position();
    // The body must be moving towards the can's height as seen from the head. With the can 1 below
    // the head d.y is -1: falling at -4 gives 4 and passes, rising at 4 gives -4 and is refused.
    if (d.y * body->velocity().y < 0.0f || owner->IsBossDead()) return;
    boss = owner;
    AttachBossToCan();
    StageProps::CountHit(gameObject());
    StageProps::CompleteIfShowing(kCanObjective);
}

void HighSchoolCanScript::ShiftBody(BossScript& target, float dz) const {
    MoveDepth(target.bodyTransform(), dz);
    if (engine::Transform* torso = target.bodyTransform()) {
        // The capsule's centre moves against the torso, so with the default shift the torso goes
        // 0.38 one way and its capsule 0.38 back. The collision shape thus stays near its old
        // depth while the picture moves.
        if (auto* capsule = torso->gameObject().GetComponent<engine::CapsuleCollider>()) capsule->center.z -= dz;
    }
    MoveDepth(target.leftHandTransform(), dz);
    MoveDepth(target.leftFootTransform(), dz);
    MoveDepth(target.rightHandTransform(), dz);
    MoveDepth(target.rightFootTransform(), dz);
}

void HighSchoolCanScript::AttachBossToCan() {
    BossScript* target = boss.Get();
    engine::Transform* head = target != nullptr ? target->headTransform() : nullptr;
    if (head == nullptr) return;
    if (clickSound) OrloTool::PlaySound(clickSound.shared(), transform().position());
    const engine::Vector3 here = transform().position();
    // The head is shrunk, moved and turned before the joint is added, so that the weld holds it in
    // this pose.
    head->SetLocalScale({0.6f, 0.6f, 0.6f});
    head->SetPosition({here.x, here.y + headLift, head->position().z + depthShift});
    ShiftBody(*target, depthShift);
    head->SetRotation(engine::Quaternion::Euler(0.0f, 0.0f, 180.0f));
    // As a trigger the head no longer pushes against solid colliders while it sits inside the can.
    if (auto* collider = head->gameObject().GetComponent<engine::Collider>()) collider->isTrigger = true;
    weld = gameObject().AddComponent<engine::FixedJoint>();
    if (weld) weld->connectedBody = head->gameObject().GetComponent<engine::Rigidbody>();
    stuckBoss = target;
    StartCoroutine(DelayDestroyJoint(1.0f));
}

engine::Coroutine HighSchoolCanScript::DelayDestroyJoint(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    // Set even when the weld has already gone, because Update releases the boss only while isStuck
    // is true. Until this point the joint keeps the break force it was created with.
    isStuck = true;
    if (!weld) co_return;
    if (weldBreakForce1 > 0.0f) weld->breakForce = weldBreakForce1;
    // A limit of zero or less leaves the joint's force alone; when both are positive, this second
    // one stands.
    if (weldBreakForce2 > 0.0f) weld->breakForce = weldBreakForce2;
}

void HighSchoolCanScript::Update() {
    StageObjectScript::Update();
    if (!isStuck) return;
    if (!weld) {
        ReleaseBoss();
        return;
    }
    const BossScript* target = stuckBoss.Get();
    // With no break force left the joint gives way under load, and a later Update finds the weld
    // gone and does the release.
    if (target == nullptr || target->IsBossDead() || target->isFruitNinjaKill) weld->breakForce = 0.0f;
}

void HighSchoolCanScript::ReleaseBoss() {
    isStuck = false;
    BossScript* target = stuckBoss.Get();
    // Cleared before the null check, so a boss that has disappeared is forgotten too.
    stuckBoss = nullptr;
    if (target == nullptr) return;
    engine::Transform* head = target->headTransform();
    if (head != nullptr) {
        head->SetLocalScale({1.0f, 1.0f, 1.0f});
        MoveDepth(head, -depthShift);
        if (auto* collider = head->gameObject().GetComponent<engine::Collider>()) collider->isTrigger = false;
    }
    ShiftBody(*target, -depthShift);
}

}  // namespace game
