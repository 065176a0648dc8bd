/*
 * Adds a sideways push and an optional hit effect to the contact handling of the arrow class. The
 * dragon fills in the side, the effect switch and the wound kind after launching the bullet, and
 * they are read when it hits something.
 */
#include "game/weapons/summoned/dragon/DragonBulletScript.h"

#include <cmath>

#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "game/play/PlayScene.h"
#include "game/toolkit/OrloConst.h"

namespace game {

void DragonBulletScript::Reflect(engine::TypeBuilder<DragonBulletScript>& type) {
    type.Field("pushForce", &DragonBulletScript::pushForce)
        .Field("hitEffectPrefab", &DragonBulletScript::hitEffectPrefab);
}

engine::Vector3 DragonBulletScript::Push() const {
    // By the flag's sign at every contact: negating the force itself would flip it back at the
    // next contact and push a right-side dragon's target both ways in turn.
    const float push = std::fabs(pushForce);
    return {pushesRight ? push : -push, 0.0f, 0.0f};
}

void DragonBulletScript::SpawnHitEffect(const engine::Vector3& at, engine::GameObject& parent) {
    hitEffect = PlayScene::InstantiateManaged(hitEffectPrefab.Get(), at, engine::Quaternion::identity);
    if (hitEffect) hitEffect->transform().SetParent(&parent.transform(), true);
}

void DragonBulletScript::OnCollisionEnter(const engine::Collision& contact) {
    // The wound kind is taken over at the first contact, because the dragon sets it only after
    // InitWeaponScript, and before the base class handles that contact.
    if (!isPrimed) {
        woundType = static_cast<WoundID>(woundKindOnHit);
        isPrimed = true;
    }
    // Object and point are kept before the base handling, which may destroy what was hit; hence
    // the check after it.
    const engine::Ref<engine::GameObject> other = contact.gameObject;
    const engine::Vector3 point = !contact.contacts.empty() ? contact.contacts[0].point : transform().position();
    ArrowWeaponScript::OnCollisionEnter(contact);
    if (!other) return;
    if (other->CompareTag(OrloConst::bossTag)) {
        if (auto* rb = other->GetComponent<engine::Rigidbody>()) rb->AddForce(Push());
        if (spawnsHitEffects) SpawnHitEffect(point, *other);
    } else if (spawnsHitEffects && engine::Random::value() > 0.5f) {
        SpawnHitEffect(point, *other);
    }
}

}  // namespace game
