/*
 * Turns a flying weapon object into a fixed child of what it hit. Its collider and body are marked
 * for destruction first, then the object is placed and turned in world terms, and only then
 * parented.
 */
#include "game/weapons/thrown/StuckObject.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "game/play/WeaponScript.h"

namespace game {

void StuckObject::Stick(WeaponScript& self, engine::GameObject& into, const engine::ContactPoint& at, float z) {
    // With z dropped, the turn depends on the contact's direction in the screen plane alone: a
    // normal of (0, 1, 0) makes local up point to (0, -1, 0), into the surface.
    const engine::Vector3 normal{at.normal.x, at.normal.y, 0.0f};
    const engine::Quaternion stuck = engine::Quaternion::FromToRotation(engine::Vector3::up, -normal);
    if (auto* collider = self.GetComponent<engine::Collider>()) engine::Object::Destroy(collider);
    if (auto* body = self.GetComponent<engine::Rigidbody>()) {
        body->SetVelocity(engine::Vector3::zero);
        body->isKinematic = true;  // no simulated move before the body is gone at the flush
        engine::Object::Destroy(body);
    }
    engine::Transform& transform = self.transform();
    transform.SetPosition({at.point.x, at.point.y, z});
    transform.SetRotation(stuck);
    transform.SetParent(&into.transform(), true);
}

}  // namespace game
