/*
 * Starts a one-second check on appearing, and the first usable contact cancels it, sets the longer
 * stuck lifetime and hands the peel to StuckObject. isStuck keeps later contacts from sticking it
 * again.
 */
#include "game/weapons/thrown/BananaStickScript.h"

#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collision.h"
#include "game/weapons/thrown/StuckObject.h"

namespace game {

namespace {
constexpr float kStickCheckDelay = 1.0f;
}

void BananaStickScript::Reflect(engine::TypeBuilder<BananaStickScript>& type) {
    type.Field("stuckLifetime", &BananaStickScript::stuckLifetime);
}

void BananaStickScript::Start() {
    WeaponScript::Start();
    StartCoroutine(DestroyIfTooFarFromBoss(kStickCheckDelay));
    if (engine::Random::value() > 0.5f) {
        engine::Vector3 scale = transform().localScale();
        scale.x = -scale.x;
        transform().SetLocalScale(scale);
    }
}

void BananaStickScript::OnCollisionEnter(const engine::Collision& contact) {
    WeaponScript::OnCollisionEnter(contact);
    StabBoss(contact);
}

void BananaStickScript::StabBoss(const engine::Collision& contact) {
    engine::GameObject* hit = contact.gameObject.Get();
    // Sticking needs a contact point, so an empty list is refused before front() is read.
    if (isStuck || hit == nullptr || contact.contacts.empty()) return;
    // Cancels the pending check from Start; stuckLifetime decides from here.
    StopAllCoroutines();
    ResetDestroyTimer(stuckLifetime);
    StuckObject::Stick(*this, *hit, contact.contacts.front(), kFrontDepth);
    isStuck = true;
}

// Goes by isStuck alone; no distance is measured, and any object it stuck to counts.
engine::Coroutine BananaStickScript::DestroyIfTooFarFromBoss(float delay) {
    co_await engine::WaitForSeconds(delay);
    if (!isStuck) DestroyWeapon();
}

}  // namespace game
