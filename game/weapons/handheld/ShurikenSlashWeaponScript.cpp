/*
 * Keeps the held star turning and turns its contact with a boss part into a push, damage and an
 * effect. The header sends OnTriggerStay to OnTriggerEnter, so a part that stays in touch is cut
 * again once the CollideCooldown coroutine clears isCoolingDown.
 */
#include "game/weapons/handheld/ShurikenSlashWeaponScript.h"

#include "engine/base/Quaternion.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/play/PlayScene.h"
#include "game/toolkit/OrloConst.h"
#include "game/weapons/handheld/ShurikenWeaponScript.h"

namespace game {

void ShurikenSlashWeaponScript::Reflect(engine::TypeBuilder<ShurikenSlashWeaponScript>& type) {
    type.Field("spinSpeed", &ShurikenSlashWeaponScript::spinSpeed)
        .Field("collideCooldown", &ShurikenSlashWeaponScript::collideCooldown)
        .Field("pushFactor", &ShurikenSlashWeaponScript::pushFactor)
        .Coroutine("CollideCooldown", &ShurikenSlashWeaponScript::CollideCooldown);
}

void ShurikenSlashWeaponScript::Start() {
    SlashWeaponScript::Start();
    isCoolingDown = false;
    hitEffect = GetExplosionPrefabOnBoss();
}

void ShurikenSlashWeaponScript::Update() {
    SlashWeaponScript::Update();
    // Set anew each frame, so a knock or damping cannot slow the spin for long.
    if (auto* body = GetComponent<engine::Rigidbody>()) body->SetAngularVelocity({0.0f, 0.0f, spinSpeed});
}

void ShurikenSlashWeaponScript::OnTriggerEnter(engine::Collider& other) {
    // One flag serves all parts: after a cut on the head, touching the body does nothing either
    // until the cool-down, 1 second by default, is over.
    if (isCoolingDown || !other.gameObject().CompareTag(OrloConst::bossTag)) return;
    ShurikenWeaponScript::PushAway(other, transform().position(), pushFactor);
    isCoolingDown = true;
    StartCoroutine("CollideCooldown");
    SendBossDamage(other);
    if (hitEffect) PlayScene::InstantiateManaged(hitEffect.Get(), transform().position(), engine::Quaternion::identity);
}

engine::Coroutine ShurikenSlashWeaponScript::CollideCooldown() {
    co_await engine::WaitForSeconds(collideCooldown);
    isCoolingDown = false;
}

}  // namespace game
