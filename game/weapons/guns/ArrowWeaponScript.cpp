/*
 * Moves a projectile under physics and decides on contact whether it sticks. Start finds the boss,
 * notes the launch rotation and starts the short timer behind canCollide. Update steers homing
 * projectiles only. OnCollisionEnter may leave a bullet hole, then sets the stuck flags, and
 * StickTo fixes the projectile to what it hit before any destruction is asked for.
 */
#include "game/weapons/guns/ArrowWeaponScript.h"

#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "game/boss/BossScript.h"
#include "game/play/PlayScene.h"
#include "game/state/GameModel.h"
#include "game/toolkit/OrloConst.h"
#include "game/weapons/guns/GunWeaponManager.h"
#include "game/weapons/guns/GunWeaponScript.h"

namespace game {

using engine::GameObject;
using engine::Vector3;

namespace {
constexpr float kCanCollideDelay = 0.02f;
}

void ArrowWeaponScript::Reflect(engine::TypeBuilder<ArrowWeaponScript>& type) {
    type.Field("stickToBoss", &ArrowWeaponScript::stickToBoss)
        .Field("stickToOther", &ArrowWeaponScript::stickToOther)
        .Field("disableColliderOnStick", &ArrowWeaponScript::disableColliderOnStick)
        .Field("destroyAfterHit", &ArrowWeaponScript::destroyAfterHit)
        .Field("isHoming", &ArrowWeaponScript::isHoming)
        .Field("homingForce", &ArrowWeaponScript::homingForce)
        .Field("maxSpeed", &ArrowWeaponScript::maxSpeed)
        .Field("turnSpeed", &ArrowWeaponScript::turnSpeed)
        .Field("makeBulletHoles", &ArrowWeaponScript::makeBulletHoles)
        .Field("bulletHoleChance", &ArrowWeaponScript::bulletHoleChance);
}

void ArrowWeaponScript::Awake() {
    WeaponScript::Awake();
    GunWeaponScript::IgnoreOwnLayers();
}

void ArrowWeaponScript::Start() {
    WeaponScript::Start();
    StartCoroutine(StartCanCollideTimer());
    boss = PlayScene::CurrentBoss();
    launchRotation = transform().rotation();
}

engine::Coroutine ArrowWeaponScript::StartCanCollideTimer() {
    co_await engine::WaitForSeconds(kCanCollideDelay);
    canCollide = true;
}

void ArrowWeaponScript::Update() {
    // The boss may be missing at Start or go away later, so the reference is looked up again
    // whenever it is empty.
    if (!boss) boss = PlayScene::CurrentBoss();
    BossScript* target = boss.Get();
    if (target == nullptr || !isHoming) return;
    auto* body = GetComponent<engine::Rigidbody>();
    if (body == nullptr || target->bodyTransform() == nullptr) return;
    const float dt = engine::Time::deltaTime();
    const Vector3 toward = (target->bodyTransform()->position() - transform().position()).normalized();
    // Multiplying by mass cancels the body's own mass, so light and heavy projectiles home with
    // the same acceleration.
    body->AddForce(toward * homingForce * dt * body->mass);
    const Vector3 v = body->velocity();
    // A projectile at rest has no direction to turn along, so it keeps its rotation.
    if (v.sqrMagnitude() > 0.0f) {
        const engine::Quaternion along = GunWeaponManager::TurnAboutZ(v, {0.0f, 0.0f, -1.0f});
        transform().SetRotation(engine::Quaternion::Slerp(transform().rotation(), along, dt * turnSpeed));
    }
    // Caps speed but keeps direction: at a maxSpeed of 2, a speed of 3 becomes 2. Projectiles that
    // don't home returned earlier and are not capped.
    if (v.magnitude() > maxSpeed) body->SetVelocity(v.normalized() * maxSpeed);
}

void ArrowWeaponScript::OnCollisionEnter(const engine::Collision& contact) {
    WeaponScript::OnCollisionEnter(contact);
    GameObject* other = contact.gameObject.Get();
    if (other == nullptr) return;
    BossScript* current = PlayScene::CurrentBoss();
    // The random draw comes last, so it is made only when a hole is allowed. The hole goes to
    // whatever was hit, not just to a boss part.
    if (GameModel::IsRatedR() && current != nullptr && !current->IsBossDead() && makeBulletHoles &&
        engine::Random::value() < bulletHoleChance) {
        current->addBulletHole(other);
    }
    // A boss part can be stuck to from the first moment; other things must wait for canCollide, so
    // a contact within the first 0.02 s does not stick to them.
    if (other->CompareTag(OrloConst::bossTag)) {
        if (!isStuck && stickToBoss) {
            isStuck = true;
            isStuckToBoss = true;
        }
    } else if (!isStuck && stickToOther && canCollide) {
        isStuck = true;
    }
    if (isStuck) StickTo(*other);
    // Does not depend on sticking: with this flag set, any contact that reaches here destroys the
    // projectile.
    if (destroyAfterHit) DestroyWeapon();
}

void ArrowWeaponScript::StickTo(GameObject& other) {
    if (auto* body = GetComponent<engine::Rigidbody>()) {
        body->isKinematic = true;  // no more simulated moves before the body is gone at the flush
        Destroy(body);
    }
    transform().SetParent(&other.transform(), true);
    Vector3 local = transform().localPosition();
    // The depth is set in the parent's local space, so it replaces the z of the actual contact
    // point.
    local.z = inFrontOfBoss ? -kStuckDepth : kStuckDepth;
    transform().SetLocalPosition(local);
    // Undoes any turn the impact gave; a homing projectile keeps the heading it had steered to.
    if (!isHoming) transform().SetRotation(launchRotation);
    if (disableColliderOnStick) {
        if (auto* collider = GetComponent<engine::Collider>()) collider->enabled = false;
    }
}

}  // namespace game
