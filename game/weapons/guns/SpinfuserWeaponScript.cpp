/*
 * Steers a bouncing disc from contact to contact. Awake gives it a collider material that loses no
 * speed, Update turns it along its flight and tops up its speed, and OnCollisionEnter chooses
 * between a bounce, a burst without boss damage and a damaging burst. That choice rests on
 * bounceCount and bounceOffBossFirst, which change only after the branch has read them. While held
 * is true, Update and OnCollisionEnter do nothing.
 */
#include "game/weapons/guns/SpinfuserWeaponScript.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/Rigidbody.h"
#include "game/toolkit/OrloConst.h"
#include "game/toolkit/OrloTool.h"
#include "game/weapons/guns/GunRunStats.h"
#include "game/weapons/guns/SpinfuserWeaponManagerScript.h"

namespace game {

using engine::Vector3;

void SpinfuserWeaponScript::Reflect(engine::TypeBuilder<SpinfuserWeaponScript>& type) {
    type.Field("bounceSound", &SpinfuserWeaponScript::bounceSound)
        .Field("minSpeed", &SpinfuserWeaponScript::minSpeed)
        .Field("maxBounces", &SpinfuserWeaponScript::maxBounces);
}

void SpinfuserWeaponScript::Awake() {
    GunWeaponScript::Awake();
    // A disc keeps its speed off every surface (the stage's own surfaces have no bounce).
    if (auto* collider = GetComponent<engine::Collider>(); collider != nullptr && !collider->material) {
        // A material already set on the collider is kept. Otherwise, against a surface of
        // bounciness 0 and friction 0.6, Maximum gives a bounce of 1 and Minimum a friction of 0.
        collider->material = std::make_shared<engine::PhysicMaterial>();
        collider->material->bounciness = 1.0f;
        collider->material->dynamicFriction = 0.0f;
        collider->material->bounceCombine = engine::PhysicMaterialCombine::Maximum;
        collider->material->frictionCombine = engine::PhysicMaterialCombine::Minimum;
    }
}

void SpinfuserWeaponScript::Update() {
    auto* body = GetComponent<engine::Rigidbody>();
    if (body == nullptr || held) return;
    const Vector3 v = body->velocity();
    // Dropping z keeps the turn in the XY plane; a disc with no motion in that plane keeps its
    // last rotation.
    const Vector3 flat{v.x, v.y, 0.0f};
    if (flat.sqrMagnitude() > 0.0f) body->SetRotation(engine::Quaternion::FromToRotation(Vector3::up, flat));
    if (v.magnitude() < minSpeed) {
        // Speed here includes depth. With minSpeed 5, a velocity of (3, 0, 0) becomes (5, 0, 0); a
        // stopped disc has no direction to normalize, so it leaves along its own up axis.
        const Vector3 along = v.sqrMagnitude() > 0.0f ? v.normalized() : transform().up();
        body->SetVelocity(along * minSpeed);
    }
}

void SpinfuserWeaponScript::Burst(engine::GameObject* effect) {
    DoExplosion(effect, explosionForce, explosionTorque, explosionRadius, explosionUpwardsModifier,
                transform().position());
    DestroyWeapon();
}

void SpinfuserWeaponScript::OnCollisionEnter(const engine::Collision& contact) {
    // Held in the muzzle, and once burst: a second contact of the same step hurts nothing more.
    if (held || isDestroyed) return;
    const engine::GameObject* other = contact.gameObject.Get();
    const bool onBoss = other != nullptr && other->CompareTag(OrloConst::bossTag);
    const Vector3 point = contact.contacts.empty() ? transform().position() : contact.contacts[0].point;
    if (!onBoss || bounceOffBossFirst) {
        // With maxBounces 10, contacts that find bounceCount at 0 to 9 bounce, and the one that
        // finds 10 bursts. The first boss contact takes this path too and sends no damage.
        if (bounceCount < maxBounces) {
            if (bounceSound) OrloTool::PlaySound(bounceSound.shared(), transform().position(), kBounceVolume);
            GunRunStats::Count(GunRunStats::discBounces, "discBounces");
        } else {
            PlayClipSet(bossHitSound, point);
            Burst(GetExplosionPrefabOnWall());
        }
        bounceCount += 1;
    } else {
        PlayClipSet(bossHitSound, point);
        SendBossDamage(contact);
        SpinfuserWeaponManagerScript::missStreakTime = 0.0f;
        Burst(GetExplosionPrefabOnBoss());
    }
    // Cleared after the branch above, so the first boss contact is still treated as a bounce and
    // the next one reaches the damaging branch.
    if (onBoss) bounceOffBossFirst = false;
    if (destroyOnHit) DestroyWeapon();
}

}  // namespace game
