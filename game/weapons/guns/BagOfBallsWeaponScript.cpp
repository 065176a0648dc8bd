/*
 * Carries a ball through its life with physics forces and coroutines instead of a scripted flight.
 * Start throws it with its collider off, a first timer arms it, and a second one removes the
 * collider so that it falls away and is destroyed. canHit opens the hit window and isDone closes
 * it, so the contact callbacks can count one boss hit at most.
 */
#include "game/weapons/guns/BagOfBallsWeaponScript.h"

#include <cmath>

#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "game/boss/BodyPart.h"
#include "game/boss/BossScript.h"
#include "game/play/PlayScene.h"
#include "game/state/GameModel.h"
#include "game/toolkit/OrloConst.h"
#include "game/toolkit/OrloTool.h"
#include "game/weapons/guns/BagOfBallsWeaponManager.h"

namespace game {

using engine::Vector3;

void BagOfBallsWeaponScript::Reflect(engine::TypeBuilder<BagOfBallsWeaponScript>& type) {
    type.Field("spawnScaleFactor", &BagOfBallsWeaponScript::spawnScaleFactor)
        .Field("bounceForce", &BagOfBallsWeaponScript::bounceForce)
        .Field("spinBoost", &BagOfBallsWeaponScript::spinBoost)
        .Field("armDelay", &BagOfBallsWeaponScript::armDelay)
        .Field("throwForceX", &BagOfBallsWeaponScript::throwForceX)
        .Field("throwForceY", &BagOfBallsWeaponScript::throwForceY)
        .Field("throwForceYBase", &BagOfBallsWeaponScript::throwForceYBase)
        .Field("dropOffDelay", &BagOfBallsWeaponScript::dropOffDelay);
}

// Wound types 1, 5 and 6 become 0 when the server's unrealisticMode is on; other types, or a
// missing model, leave the weapon as it is.
void BagOfBallsWeaponScript::CleanWound(WeaponScript& weapon) {
    const GameModel* model = GameModel::instance.Get();
    if (model == nullptr || !model->serverVars().unrealisticMode) return;
    const int wound = engine::ToInt(weapon.woundType);
    if (wound == 1 || wound == 5 || wound == 6) weapon.woundType = static_cast<WoundID>(0);
}

// The height difference counts by size only, so even a target below the ball gives an upward push.
// With the default factors, a target 1.5 to the right and 2 up gives x = 1.5 / 1.5 * 180 = 180 and
// y = 1 * 800 + 700 = 1500.
Vector3 BagOfBallsWeaponScript::ThrowForce(const Vector3& position) const {
    const Vector3 d = targetPoint - position;
    return {d.x / 1.5f * throwForceX, std::fabs(d.y / 2.0f) * throwForceY + throwForceYBase, d.z};
}

void BagOfBallsWeaponScript::Start() {
    // The ball is thrown by physics: none of the bases' start (no flight, no lifetime timer).
    CleanWound();
    canHit = false;
    isDone = false;
    targetPoint = BagOfBallsWeaponManager::lastTouchPoint;
    // Ball and target get the same depth, so the throw has no push along z; the random step keeps
    // balls from all sharing one plane.
    const float depth = static_cast<float>(engine::Random::Range(-1, 1)) * 0.05f + kFrontDepth;
    targetPoint.z = depth;
    Vector3 at = transform().position();
    at.z = depth;
    transform().SetPosition(at);
    // Off until DelayAddTorqueAndForce turns it on again, so the ball can't collide while it
    // leaves the bag.
    if (auto* collider = GetComponent<engine::Collider>()) collider->enabled = false;
    auto* body = GetComponent<engine::Rigidbody>();
    if (body != nullptr) body->AddForce(ThrowForce(at));
    StartCoroutine(DelayAddTorqueAndForce(armDelay));
    // The full size must be read before the shrink, as the ball grows back to it over armDelay,
    // the same time after which it is armed.
    initialScale = transform().localScale();
    transform().SetLocalScale(initialScale * spawnScaleFactor);
    OrloTool::ScaleTo(gameObject(), initialScale, armDelay);
    if (body != nullptr) {
        body->AddTorque({engine::Random::Range(0.0f, 100.0f), engine::Random::Range(0.0f, 100.0f),
                         engine::Random::Range(0.0f, 100.0f)});
    }
    PlayClipSet(spawnSound, transform().position());
    dropOff_ = StartCoroutine(DelayDropOff(dropOffDelay));
}

// The torque follows the spin the ball already has. The sideways part lies between -0.25 and 0.25,
// so a bounce of 100 gives up to 25 either way and 300 upward.
void BagOfBallsWeaponScript::ArmPush(engine::Rigidbody& body, float spin, float bounce) {
    body.AddTorque(body.angularVelocity().normalized() * spin);
    body.AddForce(Vector3{(engine::Random::Range(0.0f, 1.0f) - 0.5f) / 2.0f, 3.0f, 0.0f} * bounce);
}

engine::Coroutine BagOfBallsWeaponScript::DelayAddTorqueAndForce(float delay) {
    co_await engine::WaitForSeconds(delay);
    PlayClipSet(wallHitSound, transform().position());
    if (auto* collider = GetComponent<engine::Collider>()) collider->enabled = true;
    canHit = true;
    if (auto* body = GetComponent<engine::Rigidbody>()) ArmPush(*body, spinBoost, bounceForce);
}

void BagOfBallsWeaponScript::Hit(const engine::Collision& contact, bool mayBeDumb) {
    if (!canHit || isDone) return;
    engine::GameObject* other = contact.gameObject.Get();
    if (other == nullptr) return;
    // The floor ends the ball's chance to hurt the boss, while other untagged objects leave it
    // live.
    if (other->name() == BodyPart::kFloorName) isDone = true;
    if (!other->CompareTag(OrloConst::bossTag)) return;
    const Vector3 point = contact.contacts.empty() ? transform().position() : contact.contacts[0].point;
    // The chance is rolled only for a new contact; a lasting one comes in with mayBeDumb false.
    if (mayBeDumb && engine::Random::value() < kDumbChance) {
        SendBossDamage(contact, false);
        if (BossScript* boss = PlayScene::CurrentBoss()) boss->PlayDumbAction();
    } else {
        SendBossDamage(contact);
    }
    if (engine::GameObject* effect = explosionPrefabsOnBoss[static_cast<std::size_t>(weaponLevelInInt())].Get()) {
        PlayScene::InstantiateManaged(effect, point, engine::Quaternion::identity);
    }
    isDone = true;
}

void BagOfBallsWeaponScript::OnCollisionEnter(const engine::Collision& contact) { Hit(contact, true); }

void BagOfBallsWeaponScript::OnCollisionStay(const engine::Collision& contact) { Hit(contact, false); }

engine::Coroutine BagOfBallsWeaponScript::DelayDropOff(float delay) {
    co_await engine::WaitForSeconds(delay);
    // Without its collider the ball falls through the floor. With the defaults it is destroyed 25
    // + 2 = 27 seconds after Start.
    if (auto* collider = GetComponent<engine::Collider>()) Destroy(collider);
    destroying_ = StartCoroutine(DelayDestroy(kFallTime));
}

engine::Coroutine BagOfBallsWeaponScript::DelayDestroy(float delay) {
    co_await engine::WaitForSeconds(delay);
    DestroyWeapon();
}

void BagOfBallsWeaponScript::DestroyWeapon() {
    // Both timers end here, so a ball destroyed early leaves no pending drop or second destroy
    // behind.
    StopCoroutine(dropOff_);
    StopCoroutine(destroying_);
    WeaponScript::DestroyWeapon();
}

}  // namespace game
