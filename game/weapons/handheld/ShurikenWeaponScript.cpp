/*
 * Runs a thrown star through timed phases kept in flags. Start leaves homing off and begins a
 * cool-down; once CollideCooldown ends, Update may steer the star through Home. A contact with the
 * boss sets hasHit, which makes OnTriggerEnter ignore further contacts, turns homing off and
 * starts the same cool-down again. Sticking ends the steering, because StickTo destroys the
 * Rigidbody that Home needs.
 */
#include "game/weapons/handheld/ShurikenWeaponScript.h"

#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/boss/BossScript.h"
#include "game/play/PlayScene.h"
#include "game/state/GameModel.h"
#include "game/toolkit/OrloConst.h"

namespace game {

using engine::Vector3;

namespace {
constexpr float kPush = 10.0f;
}

void ShurikenWeaponScript::Reflect(engine::TypeBuilder<ShurikenWeaponScript>& type) {
    type.Field("collideCooldown", &ShurikenWeaponScript::collideCooldown)
        .Field("stickToBoss", &ShurikenWeaponScript::stickToBoss)
        .Field("stickToOther", &ShurikenWeaponScript::stickToOther)
        .Field("disableColliderOnStick", &ShurikenWeaponScript::disableColliderOnStick)
        .Field("destroyAfterHit", &ShurikenWeaponScript::destroyAfterHit)
        .Field("homingForceSpread", &ShurikenWeaponScript::homingForceSpread)
        .Field("homingForce", &ShurikenWeaponScript::homingForce)
        .Field("maxSpeed", &ShurikenWeaponScript::maxSpeed)
        .Field("turnSpeed", &ShurikenWeaponScript::turnSpeed)
        .Field("makesBulletHoles", &ShurikenWeaponScript::makesBulletHoles)
        .Field("bulletHoleChance", &ShurikenWeaponScript::bulletHoleChance)
        .Field("pushFactor", &ShurikenWeaponScript::pushFactor)
        .Field("spinSpeed", &ShurikenWeaponScript::spinSpeed)
        .Coroutine("CollideCooldown", &ShurikenWeaponScript::CollideCooldown)
        .Coroutine("StartCanCollideTimer", &ShurikenWeaponScript::StartCanCollideTimer);
}

// The push does not grow or fade with distance, since only the direction comes from the two
// positions. Its strength is kPush times pushFactor, so 10 with the default factor of 1. A
// collider without a Rigidbody is left alone.
void ShurikenWeaponScript::PushAway(engine::Collider& other, const Vector3& from, float pushFactor) {
    engine::Rigidbody* body = other.attachedRigidbody().Get();
    if (body == nullptr) return;
    body->AddForce((other.transform().position() - from).normalized() * kPush * pushFactor);
}

void ShurikenWeaponScript::Start() {
    WeaponScript::Start();
    StartCoroutine("StartCanCollideTimer");
    hasHit = false;
    isHoming = false;
    StartCoroutine("CollideCooldown");
    boss = PlayScene::CurrentBoss();
    // Gives each star a slightly different pull, so that several do not fly alike. With a force of
    // 100 and a spread of 0.2, change is 20 and the result lies between 80 and 120.
    const float change = homingForce * homingForceSpread;
    if (engine::Random::value() > 0.5f) {
        homingForce += change * engine::Random::value();
    } else {
        homingForce -= change * engine::Random::value();
    }
    hitEffect = GetExplosionPrefabOnBoss();
    // Kept so that StickTo can undo the spin gathered in flight.
    launchRotation = transform().rotation();
}

engine::Coroutine ShurikenWeaponScript::StartCanCollideTimer() {
    co_await engine::WaitForSeconds(kCanCollideDelay);
    canCollide = true;
}

engine::Coroutine ShurikenWeaponScript::CollideCooldown() {
    // The weapon level is the index, so it has to be 0 or 1 for the two entries.
    co_await engine::WaitForSeconds(collideCooldown[static_cast<std::size_t>(weaponLevelInInt())]);
    hasHit = false;
    isHoming = true;
}

void ShurikenWeaponScript::Update() {
    // There may have been no boss at Start, so the lookup is repeated while the reference is
    // empty.
    if (!boss) boss = PlayScene::CurrentBoss();
    if (!boss || !isHoming) return;
    Home();
}

void ShurikenWeaponScript::Home() {
    auto* body = GetComponent<engine::Rigidbody>();
    const engine::Transform* target = boss->bodyTransform();
    if (body == nullptr || target == nullptr) return;
    // Pulled along the way to the body, by the cube of the distance.
    const Vector3 d = target->position() - transform().position();
    // The offset times its own squared length gives the cube: at distance 1 the factor is 1, at
    // distance 2 it is 8. Scaling by mass gives a heavier star a proportionally larger force.
    body->AddForce(d * d.sqrMagnitude() * homingForce * engine::Time::deltaTime() * body->mass);
    // Only the length is cut, the direction stays: with maxSpeed 2, a velocity of (3, 4, 0)
    // becomes (1.2, 1.6, 0).
    if (body->velocity().magnitude() > maxSpeed) body->SetVelocity(body->velocity().normalized() * maxSpeed);
    body->SetAngularVelocity({0.0f, 0.0f, spinSpeed});
}

void ShurikenWeaponScript::OnTriggerEnter(engine::Collider& other) {
    if (hasHit) return;
    engine::GameObject& hit = other.gameObject();
    BossScript* current = PlayScene::CurrentBoss();
    if (GameModel::IsRatedR() && current != nullptr && !current->IsBossDead() && makesBulletHoles &&
        engine::Random::value() < bulletHoleChance) {
        current->addBulletHole(&hit);
    }
    // Held as a Ref and tested again before StickTo, since the damage sent in between may remove
    // the object that was hit.
    const engine::Ref<engine::GameObject> target = &hit;
    if (hit.CompareTag(OrloConst::bossTag)) {
        if (!isStuck && stickToBoss) isStuck = isStuckToBoss = true;
        PushAway(other, transform().position(), pushFactor);
        hasCollided = false;
        // Set before the damage is sent, so a contact raised meanwhile is already turned away at
        // the top.
        hasHit = true;
        isHoming = false;
        StartCoroutine("CollideCooldown");
        SendBossDamage(other);
        if (hitEffect) PlayScene::InstantiateManaged(hitEffect.Get(), transform().position(), engine::Quaternion::identity);
    } else if (!isStuck && stickToOther && canCollide) {
        isStuck = true;
    }
    if (isStuck && target) StickTo(*target);
    if (destroyAfterHit) DestroyWeapon();
}

void ShurikenWeaponScript::StickTo(engine::GameObject& target) {
    if (auto* body = GetComponent<engine::Rigidbody>()) engine::Object::Destroy(body);
    // Parenting has to come first because the depth below is local to the target: z becomes -0.03
    // in front and 0.03 behind, whatever depth the star arrived at.
    transform().SetParent(&target.transform(), true);
    Vector3 local = transform().localPosition();
    local.z = inFrontOfBoss ? -kStuckDepth : kStuckDepth;
    transform().SetLocalPosition(local);
    transform().SetRotation(launchRotation);
    if (disableColliderOnStick) {
        if (auto* collider = GetComponent<engine::Collider>()) collider->enabled = false;
    }
}

}  // namespace game
