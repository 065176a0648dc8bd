/*
 * Settles a bullet's contact: the first one with an object picks the boss or wall effect and
 * sound, and a boss part also takes damage and a sideways shove from ShovedSpeed. hasCollided
 * makes later contacts skip all that, so one bullet damages once.
 */
#include "game/weapons/guns/MirroredGunWeaponScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "game/toolkit/OrloConst.h"

namespace game {

// A part at x = 1 moving at -5 leaves at -8, while one at -2 or +4 leaves at -3; x = 0 counts as
// the right side.
float MirroredGunWeaponScript::ShovedSpeed(float x, float vx) {
    if (x >= 0.0f) return vx < -kShove ? vx - kShove : -kShove;
    return vx > kShove ? vx + kShove : kShove;
}

void MirroredGunWeaponScript::OnCollisionEnter(const engine::Collision& contact) {
    engine::GameObject* other = contact.gameObject.Get();
    // A contact without points falls back to the bullet's own position.
    const engine::Vector3 point = contact.contacts.empty() ? transform().position() : contact.contacts[0].point;
    if (!hasCollided && other != nullptr) {
        engine::GameObject* effect = nullptr;
        if (other->CompareTag(OrloConst::bossTag)) {
            effect = GetExplosionPrefabOnBoss();
            PlayClipSet(bossHitSound, point);
            SendBossDamage(contact);
            if (auto* body = other->GetComponent<engine::Rigidbody>()) {
                engine::Vector3 v = body->velocity();
                v.x = ShovedSpeed(other->transform().position().x, v.x);
                body->SetVelocity(v);
            }
        } else {
            effect = GetExplosionPrefabOnWall();
            PlayClipSet(wallHitSound, point);
        }
        DoExplosion(effect, explosionForce, explosionTorque, explosionRadius, explosionUpwardsModifier,
                    transform().position());
        if (!remainsPrefabs.empty()) CreateRemains(other, point, remainsPrefabs[0].Get());
    }
    hasCollided = true;
    if (destroyOnHit) DestroyWeapon();
}

}  // namespace game
