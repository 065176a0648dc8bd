/*
 * Handles a caltrop from its first hard landing to its removal. A boss hit always deals damage and
 * shows an effect, then a random roll and a touch test decide whether StickInto fixes the caltrop
 * to the part. Sticking reports the caltrop as gone to the listeners long before the object goes,
 * so destroyReported keeps OnDestroy from reporting it again.
 */
#include "game/weapons/thrown/CaltropsWeaponScript.h"

#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/toolkit/OrloConst.h"

namespace game {

void CaltropsWeaponScript::Reflect(engine::TypeBuilder<CaltropsWeaponScript>& type) {
    type.Field("clinkSounds", &CaltropsWeaponScript::clinkSounds)
        .Field("stickThreshold", &CaltropsWeaponScript::stickThreshold);
}

void CaltropsWeaponScript::OnDestroy() {
    // A stuck caltrop told its manager already.
    if (!destroyReported && destroyWeaponEvent.HasListeners()) destroyWeaponEvent.Invoke(this);
}

void CaltropsWeaponScript::DoExplosion(engine::GameObject* effect, float force, float torque, float radius,
                                       float upwardsModifier, const engine::Vector3& point) {
    WeaponScript::DoExplosion(effect, force, torque, radius, upwardsModifier, point);
}

void CaltropsWeaponScript::OnCollisionEnter(const engine::Collision& contact) {
    if (stuck || isDestroyed) return;
    // Squared values are compared, so with the limit at 1 a contact at speed 1 or slower does
    // nothing: no damage, no sticking, no clink.
    if (contact.relativeVelocity.sqrMagnitude() <= kSoftContactSqr) return;
    engine::GameObject* other = contact.gameObject.Get();
    if (other == nullptr) return;
    if (other->CompareTag(OrloConst::bossTag)) {
        SendBossDamage(contact);
        const int index = engine::Random::Range(0, static_cast<int>(explosionPrefabsOnBoss.size()));
        DoExplosion(explosionPrefabsOnBoss[static_cast<std::size_t>(index)].Get(), explosionForce, explosionTorque,
                    explosionRadius, explosionUpwardsModifier, other->transform().position());
        // With the default threshold of 0.7, about three boss hits in ten go on to the touch test.
        if (engine::Random::value() > stickThreshold) {
            // LetGo reads hitObject, so it has to be set first; with none set LetGo answers true
            // and nothing sticks.
            hitObject = other;
            if (!LetGo()) StickInto(*other, contact);
        }
    }
    // StickInto may have run just above; a caltrop that has just stuck makes no clink.
    if (stuck) return;
    const auto* mate = other->GetComponent<WeaponScript>();
    if (mate != nullptr && mate->weaponID == weaponID) PlayClipSet(clinkSounds, transform().position());
}

// Looks for the part's own collider within a tiny sphere around the caltrop's position, so a
// caltrop that only grazed the part with its edge, or has bounced off already, lets go.
bool CaltropsWeaponScript::LetGo() const {
    if (!hitObject) return true;
    for (const auto& collider : engine::Physics::OverlapSphere(transform().position(), kTouchProbe)) {
        if (collider && &collider->gameObject() == hitObject.Get()) return false;
    }
    return true;
}

void CaltropsWeaponScript::StickInto(engine::GameObject& part, const engine::Collision& contact) {
    stuck = true;
    // Without its collider and body the caltrop no longer takes part in the physics and simply
    // follows the part as its child.
    if (auto* collider = GetComponent<engine::Collider>()) Destroy(collider);
    if (auto* body = GetComponent<engine::Rigidbody>()) Destroy(body);
    // A contact may come without points; the caltrop's own position then stands in.
    engine::Vector3 at = contact.contacts.empty() ? transform().position() : contact.contacts.front().point;
    at.z = kFrontDepth;
    transform().SetPosition(at);
    transform().SetParent(&part.transform());
    if (destroyWeaponEvent.HasListeners()) {
        // Set before the listeners run, so the report can't be repeated even if one of them
        // destroys the caltrop.
        destroyReported = true;
        destroyWeaponEvent.Invoke(this);
    }
    StartCoroutine(destroyRemains());
}

engine::Coroutine CaltropsWeaponScript::destroyRemains() {
    co_await engine::WaitForSeconds(lifetime);
    Destroy(&gameObject());
}

}  // namespace game
