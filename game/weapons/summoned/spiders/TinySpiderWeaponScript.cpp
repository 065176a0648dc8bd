/*
 * Drives a spider that crawls toward a part of the boss, clings to it and bites, then lets go and
 * crawls away. ChangeBossPart keeps choosing the target part, and Update moves the spider by its
 * state: pushed by forces while loose, walked about in the part's local space while attached.
 * Contact bites and attached bites share one cooldown through hasCollided. DetachSpider, called by
 * the timer or by distance, sets hasDetached, which reverses the crawl and bars clinging again.
 */
#include "game/weapons/summoned/spiders/TinySpiderWeaponScript.h"

#include "engine/base/Random.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/boss/BodyPart.h"
#include "game/boss/BossScript.h"
#include "game/play/PlayScene.h"
#include "game/toolkit/OrloConst.h"
#include "game/weapons/summoned/SummonedTally.h"

namespace game {

using engine::Vector3;

void TinySpiderWeaponScript::Reflect(engine::TypeBuilder<TinySpiderWeaponScript>& type) {
    type.Field("crawlForce", &TinySpiderWeaponScript::crawlForce)
        .Field("maxSpeed", &TinySpiderWeaponScript::maxSpeed)
        .Field("hitCooldown", &TinySpiderWeaponScript::hitCooldown)
        .Field("groundTolerance", &TinySpiderWeaponScript::groundTolerance)
        .Field("biteTint", &TinySpiderWeaponScript::biteTint)
        .Field("onPartSpeed", &TinySpiderWeaponScript::onPartSpeed)
        .Field("detachTime", &TinySpiderWeaponScript::detachTime)
        .Field("retargetInterval", &TinySpiderWeaponScript::retargetInterval)
        .Field("wanderRadius", &TinySpiderWeaponScript::wanderRadius)
        .Coroutine("HitCoolDownTimer", &TinySpiderWeaponScript::HitCoolDownTimer)
        .Coroutine("ChangeBossPart", &TinySpiderWeaponScript::ChangeBossPart)
        .Coroutine("DetachSpiderTimed", &TinySpiderWeaponScript::DetachSpiderTimed);
}

// The detach timer runs from here, not from the moment of clinging, so time spent crawling
// shortens the time on the boss.
void TinySpiderWeaponScript::Start() {
    WeaponScript::Start();
    boss = PlayScene::CurrentBoss();
    if (const PlayScene* scene = PlayScene::instance.Get()) floorY = scene->getStageFloorY();
    if (auto* body = GetComponent<engine::Rigidbody>()) body->SetRotation(engine::Quaternion::identity);
    isZeroGravityStage = PlayScene::CurrentStageID() == kZeroGravityStage;
    StartCoroutine("ChangeBossPart");
    StartCoroutine("DetachSpiderTimed");
}

engine::Coroutine TinySpiderWeaponScript::ChangeBossPart() {
    for (;;) {
        BossScript* current = PlayScene::CurrentBoss();
        if (current == nullptr) {
            // Without a boss the loop must still wait before it tries again, or it would never
            // give control back.
            co_await engine::WaitForSeconds(retargetInterval);
            continue;
        }
        const float r = engine::Random::value();
        // The limits are cumulative: head 40 percent, body 20, and each hand and foot 10. A draw
        // of 0.65 fails the first two tests and gives the left hand.
        BodyPart* part = r < 0.4f   ? current->head.Get()
                         : r < 0.6f ? current->body.Get()
                         : r < 0.7f ? current->leftHand.Get()
                         : r < 0.8f ? current->rightHand.Get()
                         : r < 0.9f ? current->leftFoot.Get()
                                    : current->rightFoot.Get();
        targetPart = part != nullptr ? &part->transform() : nullptr;
        if (part != nullptr) {
            // The head is measured by a sphere collider, the other parts by a capsule. If the part
            // lacks the expected collider, wanderRadius keeps its earlier value.
            if (r < 0.4f) {
                if (auto* sphere = part->GetComponent<engine::SphereCollider>()) wanderRadius = sphere->radius;
            } else if (auto* capsule = part->GetComponent<engine::CapsuleCollider>()) {
                wanderRadius = capsule->radius;
            }
            targetBodyPart = part;
        }
        co_await engine::WaitForSeconds(retargetInterval);
    }
}

// A target that is gone or marked for destruction fails, as does a part whose boss is not the one
// held in boss. Update refreshes boss before calling this, otherwise the parts of a replaced boss
// would still pass. An object without a BodyPart is accepted.
bool TinySpiderWeaponScript::TargetIsCurrent() const {
    const engine::Transform* target = targetPart.Get();
    if (target == nullptr || target->gameObject().IsMarkedForDestroy()) return false;
    const BodyPart* part = target->gameObject().GetComponent<BodyPart>();
    return part == nullptr || part->boss.Get() == boss.Get();
}

void TinySpiderWeaponScript::Update() {
    // The boss now on the stage: one replaced (ejected, swapped) may live on elsewhere, and a part
    // of his is no target. The spider waits for the chooser to pick one of the current boss's.
    if (boss.Get() != PlayScene::CurrentBoss()) boss = PlayScene::CurrentBoss();
    if (!boss) return;
    if (!TargetIsCurrent()) return;
    // The zero gravity stage skips the floor test, so the spider can be pushed there wherever it
    // floats.
    isGrounded = floorY - transform().position().y > groundTolerance || isZeroGravityStage;
    const Vector3 d = targetPart->position() - transform().position();
    auto* body = GetComponent<engine::Rigidbody>();
    if (body == nullptr) return;
    if (isGrounded && !isAttached) {
        Vector3 v;
        if (isZeroGravityStage) {
            v = hasDetached ? -d : d;
            v.z = 0.0f;
        } else {
            // With the target at d.x = 2 the spider goes right before it has let go and left
            // afterwards. A d.x of 0 counts as left.
            isMovingRight = (d.x > 0.0f && !hasDetached) || (d.x < 0.0f && hasDetached);
            v = {isMovingRight ? 1.0f : -1.0f, 0.0f, 0.0f};
        }
        body->AddForce(v.normalized() * crawlForce * engine::Time::deltaTime(), engine::ForceMode::Acceleration);
        // The cap keeps the direction and cuts only the speed; without it the push would build up
        // frame after frame.
        if (body->velocity().magnitude() > maxSpeed) body->SetVelocity(body->velocity().normalized() * maxSpeed);
    } else if (isAttached) {
        DoAttachedDamage();
        MoveSpider();
        // The distance is the one taken before MoveSpider, to the target chosen now. If the
        // chooser has switched to a part 1 unit or more away, the spider lets go instead of
        // crossing over.
        if (d.sqrMagnitude() >= 1.0f) DetachSpider();
    }
}

// Clinging doesn't depend on the cooldown, but the bite does. A spider that has let go can still
// bite on contact.
void TinySpiderWeaponScript::OnCollisionEnter(const engine::Collision& contact) {
    engine::GameObject* other = contact.gameObject.Get();
    if (other == nullptr) return;
    const bool isBossPart = other->CompareTag(OrloConst::bossTag);
    if (isBossPart && !hasDetached) AttachSpider();
    if (hasCollided || !isBossPart) return;
    StartCoroutine("HitCoolDownTimer");
    SendBossDamage(contact, true);
    BiteEffects(other->transform().position());
    hasCollided = true;
}

// An attached spider is a trigger and gets no collision calls, so Update asks for its bite every
// frame and hasCollided holds it to one per cooldown.
void TinySpiderWeaponScript::DoAttachedDamage() {
    if (hasCollided || !isAttached) return;
    StartCoroutine("HitCoolDownTimer");
    if (targetBodyPart) SendBossDamage(targetBodyPart.Get(), true);
    BiteEffects(transform().position());
    hasCollided = true;
}

void TinySpiderWeaponScript::BiteEffects(const Vector3& soundAt) {
    PlayClipSet(bossHitSound, soundAt);
    DoExplosion(GetExplosionPrefabOnBoss(), explosionForce, explosionTorque, explosionRadius, explosionUpwardsModifier,
                transform().position());
    // The tint is left out while the boss is knocked out or recovering; sound and blast come
    // regardless.
    if (boss && boss->bossState != BossState::KnockedOut && boss->bossState != BossState::Recovering) {
        if (BossScript* current = PlayScene::CurrentBoss()) current->changeBossColourTowards(biteTint, 0.01f);
    }
}

engine::Coroutine TinySpiderWeaponScript::HitCoolDownTimer() {
    co_await engine::WaitForSeconds(hitCooldown);
    hasCollided = false;
}

// It clings to the chosen target, which need not be the part it touched, and stays loose if there
// is none. A kinematic body is no longer pushed by forces, so the parent's movement and MoveSpider
// alone carry it.
void TinySpiderWeaponScript::AttachSpider() {
    if (!targetPart) return;
    if (auto* collider = GetComponent<engine::Collider>()) collider->isTrigger = true;
    isAttached = true;
    if (auto* body = GetComponent<engine::Rigidbody>()) body->isKinematic = true;
    transform().SetParent(targetPart.Get());
    SummonedTally::Count(&SummonedTally::spiderClings, "spiderClings");
}

void TinySpiderWeaponScript::MoveSpider() {
    if (!targetPart) return;
    if (transform().parent() != targetPart.Get()) transform().SetParent(targetPart.Get());
    partLocalPosition = transform().localPosition();
    // Squared distance is compared with a hundredth of the radius: at 0.5 the limit is 0.005, so a
    // new point is drawn once the spider is within about 0.07 units.
    if ((partLocalPosition - wanderPoint).sqrMagnitude() < wanderRadius / 100.0f) {
        const engine::Vector2 p = engine::Random::insideUnitCircle() * wanderRadius;
        wanderPoint = {p.x, p.y, 0.0f};
    }
    // Set on every call, replacing the 0 of a fresh point, so the spider wanders in x and y while
    // its depth settles at one value.
    wanderPoint.z = -0.54f;
    // Each frame covers a share of the way: at an onPartSpeed of 2, a frame of 0.02 seconds covers
    // 4 percent, so the spider slows as it gets near.
    partLocalPosition = Vector3::Slerp(partLocalPosition, wanderPoint, engine::Time::deltaTime() * onPartSpeed);
    transform().SetLocalPosition(partLocalPosition);
}

// Fires whether or not the spider ever clung, so one that never reached the boss also turns away.
engine::Coroutine TinySpiderWeaponScript::DetachSpiderTimed() {
    co_await engine::WaitForSeconds(detachTime);
    DetachSpider();
}

// Undoes what AttachSpider set and may run twice, first by distance and later by the timer, with
// the same result. The spider leaves its parent before the rotation is reset, since it may have
// turned with the part.
void TinySpiderWeaponScript::DetachSpider() {
    isAttached = false;
    if (auto* body = GetComponent<engine::Rigidbody>()) body->isKinematic = false;
    if (auto* collider = GetComponent<engine::Collider>()) collider->isTrigger = false;
    transform().SetParent(nullptr);
    hasDetached = true;
    gameObject().SetLayer(kLetGoLayer);
    if (auto* body = GetComponent<engine::Rigidbody>()) body->SetRotation(engine::Quaternion::identity);
}

}  // namespace game
