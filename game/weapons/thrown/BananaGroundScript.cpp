/*
 * Turns the first boss contact of a peel that is not being dragged into its end: a slip if the
 * shared lock is free, then an effect, a sound and destruction. Slip sets the lock in
 * BananaWeaponManager, whose timer frees it again, so peels touched together throw him only once.
 */
#include "game/weapons/thrown/BananaGroundScript.h"

#include <algorithm>

#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "game/boss/BossScript.h"
#include "game/play/PlayScene.h"
#include "game/toolkit/DraggableObject.h"
#include "game/toolkit/OrloConst.h"
#include "game/weapons/thrown/BananaWeaponManager.h"

namespace game {

void BananaGroundScript::Reflect(engine::TypeBuilder<BananaGroundScript>& type) {
    type.Field("slipLiftForce", &BananaGroundScript::slipLiftForce).Field("slipTorque", &BananaGroundScript::slipTorque);
}

void BananaGroundScript::Start() {
    WeaponScript::Start();
    // About half the peels are mirrored, for variety.
    if (engine::Random::value() > 0.5f) {
        engine::Vector3 scale = transform().localScale();
        scale.x = -scale.x;
        transform().SetLocalScale(scale);
    }
}

void BananaGroundScript::WeaponAction(engine::GameObject*, const engine::Vector3&, const engine::Vector3&, TouchType) {}

void BananaGroundScript::OnCollisionEnter(const engine::Collision& contact) {
    WeaponScript::OnCollisionEnter(contact);
    engine::GameObject* other = contact.gameObject.Get();
    if (other == nullptr || !other->CompareTag(OrloConst::bossTag)) return;
    // A peel still under the player's finger neither trips him nor is used up.
    if (const auto* draggable = GetComponent<DraggableObject>(); draggable != nullptr && draggable->isBeingDragged) return;
    // The lock holds back only the slip; the effect, the sound and the destruction below still
    // follow.
    if (!BananaWeaponManager::slipLocked) Slip(contact);
    const engine::Vector3 here = transform().position();
    if (engine::GameObject* effect = explosionPrefabsOnBoss[static_cast<std::size_t>(weaponLevelInInt())].Get()) {
        PlayScene::InstantiateManaged(effect, {here.x, here.y, kEffectDepth}, engine::Quaternion::identity);
    }
    const BossScript* boss = PlayScene::CurrentBoss();
    const engine::Transform* bossBody = boss != nullptr ? boss->bodyTransform() : nullptr;
    PlayClipSet(bossHitSound, bossBody != nullptr ? bossBody->position() : here);
    DestroyWeapon();
}

void BananaGroundScript::Slip(const engine::Collision& contact) {
    BananaWeaponManager::slipLocked = true;
    ++slipCount;
    const BossScript* boss = PlayScene::CurrentBoss();
    engine::Transform* bossBody = boss != nullptr ? boss->bodyTransform() : nullptr;
    engine::Rigidbody* body = bossBody != nullptr ? bossBody->gameObject().GetComponent<engine::Rigidbody>() : nullptr;
    // Downward speed, but at least 1. With default forces, falling at 4 gives a lift of 400 and a
    // spin of 800; standing or rising gives 100 and 200.
    const float fall = body != nullptr ? std::max(-body->velocity().y, 1.0f) : 1.0f;
    const float lift = slipLiftForce * fall;
    float spin = slipTorque * 2.0f * fall;
    // Spins him further the way he already turns instead of braking him.
    if (body != nullptr && body->angularVelocity().z < 0.0f) spin = -spin;
    // Comes before the check for a body, so the damage is dealt even when there is nothing to
    // push.
    SendBossDamage(contact);
    if (body == nullptr) return;
    body->AddForce({0.0f, lift, 0.0f});
    body->AddTorque({0.0f, 0.0f, spin});
}

}  // namespace game
