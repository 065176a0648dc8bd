/*
 * Sticks a needle where it first hits, then bursts it after a delay. OnCollisionEnter freezes the
 * needle, hangs it on the object hit and starts WaitAndExplode, which plays the blast, deals the
 * damage and destroys the needle. isStuck is the guard between contacts, and launchRotation, saved
 * in Start, restores the flight angle.
 */
#include "game/weapons/guns/NeedleGunWeaponScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/boss/BossScript.h"
#include "game/play/PlayScene.h"
#include "game/toolkit/OrloConst.h"
#include "game/weapons/guns/LauncherRunStats.h"

namespace game {

void NeedleGunWeaponScript::Reflect(engine::TypeBuilder<NeedleGunWeaponScript>& type) {
    type.Field("needleBlastPrefab", &NeedleGunWeaponScript::needleBlastPrefab)
        .Field("needleDamage", &NeedleGunWeaponScript::needleDamage);
}

void NeedleGunWeaponScript::Start() {
    ArrowWeaponScript::Start();
    isStuck = false;
    boss = PlayScene::CurrentBoss();
    // Saved before any contact can turn the needle.
    launchRotation = transform().rotation();
}

void NeedleGunWeaponScript::OnCollisionEnter(const engine::Collision& contact) {
    if (isStuck) return;
    // Set before the tag test, so a first contact with anything else also uses up the needle.
    isStuck = true;
    engine::GameObject* other = contact.gameObject.Get();
    if (other == nullptr) return;
    if (!other->CompareTag(OrloConst::bossTag) && !other->CompareTag(OrloConst::wallTag)) return;
    if (auto* body = GetComponent<engine::Rigidbody>()) {
        body->isKinematic = true;
        Destroy(body);
    }
    if (auto* collider = GetComponent<engine::Collider>()) {
        // Switched off first, so the stuck needle causes no more contacts while it waits.
        collider->enabled = false;
        Destroy(collider);
    }
    // Keeps the world pose; then only the local z changes, so the needle stays where it hit in x
    // and y.
    transform().SetParent(&other->transform(), true);
    engine::Vector3 local = transform().localPosition();
    local.z = kStuckDepth;
    transform().SetLocalPosition(local);
    transform().SetRotation(launchRotation);
    StartCoroutine(WaitAndExplode(contact, kBurstDelay));
}

// The contact is taken by value because the coroutine outlives the collision callback that owns
// it.
engine::Coroutine NeedleGunWeaponScript::WaitAndExplode(engine::Collision contact, int seconds) {
    co_await engine::WaitForSeconds(static_cast<float>(seconds));
    if (needleBlastPrefab) {
        DoExplosion(needleBlastPrefab.Get(), explosionForce, explosionTorque, explosionRadius, explosionUpwardsModifier,
                    transform().position());
    }
    LauncherRunStats::needleBlasts += 1;
    engine::GameObject* other = contact.gameObject.Get();
    // Read after the wait, as the object hit may have gone meanwhile; the burst still plays then,
    // without damage.
    if (other != nullptr && other->CompareTag(OrloConst::bossTag)) {
        // Indexes a two-entry table, so the level must be 0 or 1.
        const auto level = static_cast<std::size_t>(weaponLevelInInt());
        SendBossDamage(contact, 1.0f, needleDamage[level], false);
    }
    DestroyWeapon();
}

}  // namespace game
