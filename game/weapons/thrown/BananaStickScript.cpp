#include "game/weapons/thrown/BananaStickScript.h"

#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"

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
    if (isStuck || hit == nullptr || contact.contacts.empty()) return;
    const engine::ContactPoint& first = contact.contacts.front();
    const engine::Vector3 normal{first.normal.x, first.normal.y, 0.0f};
    const engine::Quaternion stuck = engine::Quaternion::FromToRotation(engine::Vector3::up, -normal);
    if (auto* body = GetComponent<engine::Rigidbody>()) body->SetVelocity(engine::Vector3::zero);
    StopAllCoroutines();
    ResetDestroyTimer(stuckLifetime);
    if (auto* collider = GetComponent<engine::Collider>()) Destroy(collider);
    if (auto* body = GetComponent<engine::Rigidbody>()) {
        body->isKinematic = true;  // no simulated move before the body is gone at the flush
        Destroy(body);
    }
    transform().SetPosition({first.point.x, first.point.y, kFrontDepth});
    transform().SetRotation(stuck);
    transform().SetParent(&hit->transform(), true);
    isStuck = true;
}

engine::Coroutine BananaStickScript::DestroyIfTooFarFromBoss(float delay) {
    co_await engine::WaitForSeconds(delay);
    if (!isStuck) DestroyWeapon();
}

}  // namespace game
