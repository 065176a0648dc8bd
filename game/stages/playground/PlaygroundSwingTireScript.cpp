/*
 * Decides when the boss is caught in the tire, when he leaves it and how hard it is pushed. A
 * dragged boss's collision starts a timer; Update attaches him when it runs out and throws him
 * once the tire is fast enough. Both ways out go through ReleaseBoss, after which his physics is
 * restored at once for a drop, or at the end of WaitAndMakeBossFly for a throw. Swings over the
 * top are counted separately, from the hinge on the parent object.
 */
#include "game/stages/playground/PlaygroundSwingTireScript.h"

#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/Rigidbody.h"
#include "game/boss/BodyPart.h"
#include "game/boss/BossScript.h"
#include "game/play/PlayScene.h"
#include "game/play/StageProps.h"
#include "game/state/Sound.h"
#include "game/state/WoundID.h"
#include "game/toolkit/DraggableObject.h"
#include "game/toolkit/OrloTool.h"

namespace game {

namespace {

// Switches every collider on the part itself; a trigger passes through things instead of bumping
// into them. A null part is skipped, so callers need not check first.
void SetTrigger(BodyPart* part, bool trigger) {
    if (part == nullptr) return;
    for (auto* collider : part->gameObject().GetComponents<engine::Collider>()) collider->isTrigger = trigger;
}

engine::Rigidbody* BodyOf(BodyPart* part) { return part != nullptr ? part->GetComponent<engine::Rigidbody>() : nullptr; }

}  // namespace

void PlaygroundSwingTireScript::Reflect(engine::TypeBuilder<PlaygroundSwingTireScript>& type) {
    type.Field("tireBody", &PlaygroundSwingTireScript::tireBody)
        .Field("flySound", &PlaygroundSwingTireScript::flySound)
        .Field("tireOverlay", &PlaygroundSwingTireScript::tireOverlay)
        .Field("collisionCooldownTime", &PlaygroundSwingTireScript::collisionCooldownTime)
        .Field("overlayPosition", &PlaygroundSwingTireScript::overlayPosition)
        .Field("overlayHiddenPosition", &PlaygroundSwingTireScript::overlayHiddenPosition);
}

void PlaygroundSwingTireScript::Start() {
    if (!tireBody) tireBody = GetComponent<engine::Rigidbody>();
    isBossTouching = false;
    isBossInSwing_ = false;
    engine::Transform* parent = transform().parent();
    swingHinge = parent != nullptr ? parent->gameObject().GetComponent<engine::HingeJoint>() : nullptr;
    HideOverlay();
}

void PlaygroundSwingTireScript::HideOverlay() {
    if (tireOverlay) tireOverlay->transform().SetLocalPosition(overlayHiddenPosition);
}

void PlaygroundSwingTireScript::SetDraggable(bool draggable) {
    if (auto* dragger = GetComponent<DraggableObject>()) dragger->SetEnabled(draggable);
}

void PlaygroundSwingTireScript::Update() {
    StageObjectScript::Update();
    BossScript* boss = PlayScene::CurrentBoss();
    // A touch sets the timer to 1 s, and he is attached once it has run out if he is still
    // touching and not busy. Losing contact earlier clears isBossTouching, so the timer then runs
    // out with no effect.
    if (attachTimer > 0.0f) {
        attachTimer -= engine::Time::deltaTime();
    } else if (isBossTouching && !isBossInSwing_ && boss != nullptr && !boss->isBusy) {
        AttachBossToSwing();
        isBossTouching = false;
        isBossInSwing_ = true;
    }
    if (isBossInSwing_) {
        // The limit is a squared speed: 300 means about 17.3 units per second. DetachBossFromSwing
        // leaves the flag to this caller, whereas the drop without flight clears it itself.
        if (tireBody && tireBody->velocity().sqrMagnitude() > kThrowSqrSpeed) {
            DetachBossFromSwing();
            isBossInSwing_ = false;
        } else if (bossJoint && !bossJoint->connectedBody) {
            // The boss was removed while he hung here.
            Destroy(bossJoint.Get());
            bossJoint = nullptr;
            isBossInSwing_ = false;
        }
    }
    CountBigSwings();
}

// Counts a swing past 150 degrees on either side once, then waits until the tire is back within 30
// degrees of the bottom. Angles of 10, 160, 170, 5 and -155 give two swings, as 160 and 170 belong
// to the same one. A touch, a click or a collision sets the count back to 0, so the five must come
// without one in between.
void PlaygroundSwingTireScript::CountBigSwings() {
    if (!swingHinge) return;
    const float angle = swingHinge->angle();
    if (passedBottom && (angle > kOverTheTop || angle < -kOverTheTop)) {
        ++swingCount;
        passedBottom = false;
        if (swingCount >= kBigSwingsNeeded) playground::CompleteIfShowing(ObjectiveID::SwingOverTheTop);
    }
    if (angle > -kBottom && angle < kBottom) passedBottom = true;
}

void PlaygroundSwingTireScript::TouchAction(engine::GameObject* touched, const engine::Vector3& start,
                                            const engine::Vector3& current, TouchType type) {
    swingCount = 0;
    StageObjectScript::TouchAction(touched, start, current, type);
}

// With the tire empty each click pushes with the same 1000. With the boss in it pushCount
// multiplies that, so his first three pushes give 1000, 2000 and 3000; ReleaseBoss sets the count
// back to 0.
void PlaygroundSwingTireScript::ClickAction(const engine::Vector3&, const engine::Vector3&) {
    swingCount = 0;
    float force = kPushForce;
    if (isBossInSwing_) {
        ++pushCount;
        if (BossScript* boss = PlayScene::CurrentBoss()) {
            for (BodyPart* part : {boss->body.Get(), boss->leftFoot.Get(), boss->rightFoot.Get(), boss->leftHand.Get(),
                                   boss->rightHand.Get()}) {
                // His head became a trigger when he was attached; now these parts follow, so they
                // don't knock against things as the swing speeds up.
                SetTrigger(part, true);
            }
        }
        force = kPushForce * static_cast<float>(pushCount);
    }
    if (tireBody) tireBody->AddForce({force, 0.0f, 0.0f}, engine::ForceMode::Acceleration);
}

void PlaygroundSwingTireScript::OnCollisionEnter(const engine::Collision& collision) {
    swingCount = 0;
    const BossScript* boss = PlayScene::CurrentBoss();
    const std::string name = collision.gameObject ? collision.gameObject->name() : std::string();
    if (boss != nullptr && boss->isBeingDragged && (name == kHeadName || name == kTorsoName)) {
        attachTimer = kAttachSeconds;
        isBossTouching = true;
    }
    // The cooldown holds back sounds and hit counting, but not the catching above. A squared speed
    // of 50 plays the soft sound with 0.5, one of 144 the hard sound; below 20 nothing sounds and
    // no cooldown begins.
    if (isCoolingDown || !collision.rigidbody) return;
    const float v2 = collision.rigidbody->velocity().sqrMagnitude();
    if (v2 > 20.0f) StageProps::CountHit(gameObject());
    if (v2 > 20.0f && v2 < 100.0f) {
        OrloTool::PlaySound(Sound::HitSoft, v2 / 100.0f);
    } else if (v2 > 100.0f) {
        OrloTool::PlaySound(Sound::HitHard);
    } else {
        return;
    }
    StartCoroutine(StartCollisionCoolDown());
}

void PlaygroundSwingTireScript::OnCollisionExit(const engine::Collision& collision) {
    const std::string name = collision.gameObject ? collision.gameObject->name() : std::string();
    if (name == kHeadName || name == kTorsoName) isBossTouching = false;
}

engine::Coroutine PlaygroundSwingTireScript::StartCollisionCoolDown() {
    isCoolingDown = true;
    co_await engine::WaitForSeconds(collisionCooldownTime);
    isCoolingDown = false;
}

void PlaygroundSwingTireScript::AttachBossToSwing() {
    BossScript* boss = PlayScene::CurrentBoss();
    if (boss == nullptr || !boss->head) return;
    SetDraggable(false);
    boss->isBusy = true;
    transform().SetLocalScale(kInSwingScale);
    engine::Transform& head = boss->head->transform();
    const engine::Vector3 at = transform().position();
    // The head takes the tire's x and y and keeps its own z. Transform and rigidbody are both
    // moved before the joint is made, so it ties the head at the tire's centre and not where it
    // first touched.
    head.SetPosition({at.x, at.y, head.position().z});
    if (auto* headBody = BodyOf(boss->head.Get())) headBody->SetPosition({at.x, at.y, head.position().z});
    SetTrigger(boss->head.Get(), true);
    auto* joint = gameObject().AddComponent<engine::FixedJoint>();
    joint->connectedBody = BodyOf(boss->head.Get());
    bossJoint = joint;
    if (tireOverlay) tireOverlay->transform().SetLocalPosition(overlayPosition);
    playground::CompleteIfShowing(ObjectiveID::BossInSwing);
}

// The part common to both ways out. It leaves his colliders as they are, because a drop makes them
// solid at once while a flight does so only when it ends.
void PlaygroundSwingTireScript::ReleaseBoss() {
    if (BossScript* boss = PlayScene::CurrentBoss()) boss->isBusy = false;
    SetDraggable(true);
    if (bossJoint) Destroy(bossJoint.Get());
    bossJoint = nullptr;
    transform().SetLocalScale(engine::Vector3::one);
    pushCount = 0;
    HideOverlay();
}

void PlaygroundSwingTireScript::RestoreBossPhysics(BossScript& boss) {
    if (auto* torso = BodyOf(boss.body.Get())) torso->isKinematic = false;
    for (const auto& part : boss.bodyParts) SetTrigger(part.Get(), false);
}

void PlaygroundSwingTireScript::DetachBossFromSwing() {
    BossScript* boss = PlayScene::CurrentBoss();
    if (boss == nullptr) return;
    ReleaseBoss();
    SetTrigger(boss->head.Get(), true);
    // Forces and gravity don't move a kinematic torso, so the scripted moves of the flight have it
    // to themselves.
    if (auto* torso = BodyOf(boss->body.Get())) torso->isKinematic = true;
    StartCoroutine(WaitAndMakeBossFly());
}

void PlaygroundSwingTireScript::DetachBossFromSwingNoFlyToScreen() {
    BossScript* boss = PlayScene::CurrentBoss();
    if (boss == nullptr) return;
    isBossInSwing_ = false;
    ReleaseBoss();
    RestoreBossPhysics(*boss);
}

// Moves the torso and scales the boss's root together: 0.8 s to the origin at double size, then
// 0.4 s up and 0.4 s down, back to size 1. The references are tested again after waits, as the
// boss may be removed meanwhile.
engine::Coroutine PlaygroundSwingTireScript::WaitAndMakeBossFly() {
    constexpr int kSteps = 5;
    float legTime = 0.16f;
    engine::Ref<BossScript> boss = PlayScene::CurrentBoss();
    if (!boss || !boss->body) co_return;
    engine::Ref<engine::GameObject> torso = &boss->body->gameObject();
    engine::Ref<engine::GameObject> root = &boss->gameObject();
    // Up at the screen, growing as he comes.
    OrloTool::MoveTo(*torso, engine::Vector3::zero, legTime * kSteps);
    OrloTool::ScaleTo(*root, {2.0f, 2.0f, 2.0f}, legTime * kSteps);
    for (int i = 0; i < kSteps; ++i) {
        if (!torso) co_return;
        OrloTool::RotateBy(*torso, {engine::Random::Range(-0.4f, 0.4f), -0.3f, 270.0f}, legTime);
        co_await engine::WaitForSeconds(legTime);
    }
    playground::PlayAt(flySound, transform().position());
    co_await engine::WaitForSeconds(0.3f);
    playground::PlayAt(flySound, transform().position());
    if (!boss || !torso || !root) co_return;
    boss->AttackBoss(3.0f, 15.0f, static_cast<WoundID>(6), static_cast<WeaponID>(-1), boss->head.Get());
    ++bossesThrown;
    // Off the glass, up and back down to the yard.
    legTime /= 2.0f;
    const float x = engine::Random::Range(-0.8f, 0.8f);
    for (const auto& [to, scale] : {std::pair{engine::Vector3{x, 0.9f, 0.0f}, 1.4f}, std::pair{engine::Vector3{x, -0.2f, 0.0f}, 1.0f}}) {
        if (!torso || !root) co_return;
        OrloTool::MoveTo(*torso, to, 0.4f);
        OrloTool::ScaleTo(*root, {scale, scale, scale}, 0.4f);
        for (int i = 0; i < kSteps; ++i) {
            if (!torso) co_return;
            OrloTool::RotateBy(*torso, {0.0f, 0.0f, 270.0f}, legTime);
            co_await engine::WaitForSeconds(legTime);
        }
    }
    if (boss) RestoreBossPhysics(*boss);
}

}  // namespace game
