/*
 * Explodes on a fuse or on demand and applies the blast to whatever colliders lie in its radius.
 * WaitAndExplode and DoExplosion both lead to DoExplosionWithDamage, which shows the effect, plays
 * the sound, treats each collider in turn and ends by destroying the weapon. Collisions before
 * that only play sounds.
 */
#include "game/play/GrenadeWeaponScript.h"

#include "engine/base/EnumInfo.h"
#include "engine/base/Quaternion.h"
#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/boss/BodyPart.h"
#include "game/boss/BossScript.h"
#include "game/play/PlayScene.h"
#include "game/state/GameModel.h"
#include "game/toolkit/DraggableObject.h"
#include "game/toolkit/OrloConst.h"

namespace game {

void GrenadeWeaponScript::Reflect(engine::TypeBuilder<GrenadeWeaponScript>& type) {
    type.Field("blastEffectPrefabs", &GrenadeWeaponScript::blastEffectPrefabs)
        .Field("severChance", &GrenadeWeaponScript::severChance)
        .Field("fuseTime", &GrenadeWeaponScript::fuseTime)
        .Field("dragEnableDelay", &GrenadeWeaponScript::dragEnableDelay);
}

void GrenadeWeaponScript::Start() {
    WeaponScript::Start();
    if (auto* draggable = GetComponent<DraggableObject>()) {
        draggable->SetEnabled(false);
        StartCoroutine(WaitAndEnableDragging(dragEnableDelay, draggable));
    }
    if (fuseTime > 0.0f) StartCoroutine(WaitAndExplode(fuseTime));
}

// Both parameters are taken by value because the coroutine outlives the call that starts it. The
// reference is tested again after the wait, since the component may have gone by then.
engine::Coroutine GrenadeWeaponScript::WaitAndEnableDragging(float seconds, engine::Ref<DraggableObject> draggable) {
    co_await engine::WaitForSeconds(seconds);
    if (draggable) draggable->SetEnabled(true);
}

engine::Coroutine GrenadeWeaponScript::WaitAndExplode(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    // The position is read after the wait, so the blast happens where the object has moved to.
    DoExplosionWithDamage(explosionRadius, explosionForce, explosionUpwardsModifier, transform().position());
}

void GrenadeWeaponScript::OnCollisionEnter(const engine::Collision& contact) {
    engine::GameObject* other = contact.gameObject.Get();
    if (other == nullptr) return;
    if (other->CompareTag(OrloConst::bossTag)) {
        PlayClipSet(bossHitSound, other->transform().position());
    } else if (other->CompareTag(OrloConst::wallTag)) {
        PlayClipSet(wallHitSound, other->transform().position());
    }
}

void GrenadeWeaponScript::DoExplosion(const engine::Vector3&) {
    DoExplosionWithDamage(explosionRadius, explosionForce, explosionUpwardsModifier, transform().position());
}

void GrenadeWeaponScript::DoExplosionWithDamage(float radius, float force, float upwardsModifier,
                                                const engine::Vector3& point) {
    // An explosive goes off once: a fuse, a tap and a chain blast in one frame must not hurt
    // the boss three times.
    if (isDestroyed) return;
    // The level indexes two-element arrays, so it must be 0 or 1.
    const auto level = static_cast<std::size_t>(weaponLevelInInt());
    engine::Vector3 effectPoint = point;
    // Only the visual effect moves to this depth; the overlap test and the push still use the
    // given point.
    if (explosionInFront) effectPoint.z = kBlastDepth;
    if (engine::GameObject* blast = blastEffectPrefabs[level].Get()) {
        Instantiate(blast, effectPoint, engine::Quaternion::identity);
    }
    PlayClipSet(explosionSound, transform().position(), soundVolume);
    // At a force of 1 or less the explosion is only show: nothing is hurt, severed, pushed or set
    // off.
    if (explosionForce <= 1.0f) {
        DestroyWeapon();
        return;
    }
    for (const auto& collider : engine::Physics::OverlapSphere(point, radius)) {
        if (!collider) continue;
        engine::GameObject& object = collider->gameObject();
        if (BodyPart* part = object.GetComponent<BodyPart>()) {
            // Damage goes through the head alone, so a blast that also reaches an arm and a leg
            // does not count those as further hits.
            if (part->bodyPartType == BodyPartType::Head) {
                SendBossDamage(part);
            } else if (GameModel::IsRatedR() && engine::Random::value() < severChance[level]) {
                if (BossScript* boss = PlayScene::CurrentBoss()) boss->SeverBossLimb(&object);
            }
        }
        // The push comes after severing, so a limb just cut off is pushed too if it has a body.
        if (auto* body = object.GetComponent<engine::Rigidbody>()) {
            body->AddExplosionForce(force, point, radius, upwardsModifier);
        }
        if (detonatesObjects) DetonateObject(&object);
    }
    // Destruction comes last because the loop still reads this weapon's own fields.
    DestroyWeapon();
}

}  // namespace game
