/*
 * Carries a fireball from its place in the cluster to its impact. Start switches the collider off
 * for a short delay and attaches the trail; the ball then waits for fire(), which adds a body if
 * needed and pushes it once toward the boss's head. OnCollisionEnter ends it on contact with
 * anything not sharing its name.
 */
#include "game/weapons/summoned/fireball/FireballWeaponScript.h"

#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "game/boss/BodyPart.h"
#include "game/boss/BossScript.h"
#include "game/play/PlayScene.h"
#include "game/toolkit/OrloTool.h"

namespace game {

void FireballWeaponScript::Reflect(engine::TypeBuilder<FireballWeaponScript>& type) {
    type.Field("trailPrefab", &FireballWeaponScript::trailPrefab)
        .Field("fireSound", &FireballWeaponScript::fireSound)
        .Field("fireForce", &FireballWeaponScript::fireForce)
        .Field("colliderDelay", &FireballWeaponScript::colliderDelay)
        .Coroutine("EnableColliderSoon", &FireballWeaponScript::EnableColliderSoon);
}

void FireballWeaponScript::SetColliderEnabled(bool on) {
    if (auto* collider = GetComponent<engine::Collider>()) collider->enabled = on;
}

void FireballWeaponScript::Start() {
    WeaponScript::Start();
    boss = PlayScene::CurrentBoss();
    // Off for the first colliderDelay seconds, so a ball that has just started hits nothing; the
    // coroutine switches it on again.
    SetColliderEnabled(false);
    StartCoroutine("EnableColliderSoon");
    if (trailPrefab) {
        trail = engine::Object::Instantiate(trailPrefab.Get(), transform().position(), engine::Quaternion::identity);
        if (trail) {
            trailTransform = &trail->transform();
            trailTransform->SetParent(&transform());
        }
    }
}

engine::Coroutine FireballWeaponScript::EnableColliderSoon() {
    co_await engine::WaitForSeconds(colliderDelay);
    SetColliderEnabled(true);
}

void FireballWeaponScript::Update() {
    // The flame stays upright while the cluster spins.
    if (trailTransform) trailTransform->SetRotation(engine::Quaternion::identity);
}

void FireballWeaponScript::fire() {
    if (fireSound) OrloTool::PlaySound(fireSound.shared(), transform().position());
    // Looks again in case no boss was there when the ball started.
    if (!boss) boss = PlayScene::CurrentBoss();
    // A ball may be hurled before its delay is over, so the collider is switched on here without
    // waiting.
    SetColliderEnabled(true);
    auto* body = GetComponent<engine::Rigidbody>();
    if (body == nullptr) body = gameObject().AddComponent<engine::Rigidbody>();
    // Kept on the play plane: the added body knows nothing of the weapon planes.
    body->constraints = engine::RigidbodyConstraints::FreezePositionZ | engine::RigidbodyConstraints::FreezeRotationX |
                        engine::RigidbodyConstraints::FreezeRotationY;
    // Without a boss or a head the ball is pushed toward the world origin.
    engine::Vector3 target = engine::Vector3::zero;
    if (boss && boss->headTransform() != nullptr) target = boss->headTransform()->position();
    // Not normalised: a far head gets the harder push.
    const engine::Vector3 d = target - transform().localPosition();
    // The push grows with distance: a head 4 units away gets twice the push of one at 2. The local
    // position serves as the world position only because the cluster has already detached the
    // ball.
    body->AddForce(d * fireForce, engine::ForceMode::Acceleration);
}

void FireballWeaponScript::OnCollisionEnter(const engine::Collision& contact) {
    const engine::GameObject* other = contact.gameObject.Get();
    // Balls from the same prefab share a name, so contacts between them are ignored and do not use
    // them up.
    if (other == nullptr || other->name() == gameObject().name()) return;
    WeaponScript::OnCollisionEnter(contact);
    // The base handler runs first and may already have destroyed the ball, hence the check.
    if (!isDestroyed) DestroyWeapon();
}

}  // namespace game
