/*
 * Turns the package's first contact into one explosion that also removes it. A collision goes
 * through DoExplosion to DoExplosionWithDamage, which shows the level's blast, plays the sound
 * and, for a strong enough blast, searches a sphere for things to hurt, push and detonate.
 * hasCollided stops later contacts, while isDestroyed stops the blast itself when it is asked for
 * by another route.
 */
#include "game/weapons/summoned/drone/AmazonDronePackageWeaponScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/boss/BodyPart.h"
#include "game/toolkit/OrloConst.h"

namespace game {

void AmazonDronePackageWeaponScript::Reflect(engine::TypeBuilder<AmazonDronePackageWeaponScript>& type) {
    type.Field("blastPrefabs", &AmazonDronePackageWeaponScript::blastPrefabs);
}

void AmazonDronePackageWeaponScript::OnCollisionEnter(const engine::Collision&) {
    if (hasCollided || !enabled()) return;
    DoExplosion(transform().position());
    hasCollided = true;
}

// The point passed in is ignored: the blast is centred on where the package is now, with radius,
// force and lift from its own fields.
void AmazonDronePackageWeaponScript::DoExplosion(const engine::Vector3&) {
    DoExplosionWithDamage(explosionRadius, explosionForce, explosionUpwardsModifier, transform().position());
}

void AmazonDronePackageWeaponScript::DoExplosionWithDamage(float radius, float force, float upwardsModifier,
                                                           engine::Vector3 point) {
    if (isDestroyed) return;
    // point is a copy, so moving it to the front plane shifts the effect and the search sphere but
    // not the package or its sound.
    if (explosionInFront) point.z = kFrontDepth;
    if (engine::GameObject* blast = blastPrefabs[static_cast<std::size_t>(weaponLevelInInt())].Get()) {
        engine::Object::Instantiate(blast, point, engine::Quaternion::identity);
    }
    PlayClipSet(explosionSound, transform().position());
    // The test is strict: a force of exactly 1 skips the whole search.
    if (explosionForce > kMinBlastForce) {
        for (const engine::Ref<engine::Collider>& ref : engine::Physics::OverlapSphere(point, radius)) {
            engine::Collider* collider = ref.Get();
            if (collider == nullptr) continue;
            engine::GameObject& object = collider->gameObject();
            if (object.CompareTag(OrloConst::bossTag)) {
                if (auto* part = object.GetComponent<BodyPart>(); part != nullptr && part->bodyPartType == BodyPartType::Head)
                    SendBossDamage(part, true);
            }
            if (engine::Rigidbody* body = collider->attachedRigidbody().Get()) {
                body->AddExplosionForce(force, point, radius, upwardsModifier, engine::ForceMode::Acceleration);
                body->AddTorque({0.0f, 0.0f, explosionTorque});
            }
            if (detonatesObjects) DetonateObject(&object);
        }
    }
    DestroyWeapon();
}

}  // namespace game
