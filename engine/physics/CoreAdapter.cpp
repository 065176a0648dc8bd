/*
 * Walks the object model for the simulation: up the parent chain to compose poses and scales,
 * through an object's components to find its body, and straight to the transform for world reads
 * and writes.
 */
#include "engine/physics/CoreAdapter.h"

#include "engine/core/TypeInfo.h"
#include "engine/physics/Rigidbody.h"

namespace engine::physics_detail {

ChainPose PoseRelativeTo(const Transform& t, const Vector3& localPoint, const Transform* ancestor) {
    Vector3 p = localPoint;
    Quaternion r = Quaternion::identity;
    const Transform* node = &t;
    while (node != nullptr && node != ancestor) {
        // Each level scales, then rotates, then shifts the point, going from child to parent;
        // another order would give a different point.
        p = node->localPosition() + node->localRotation() * Vector3::Scale(node->localScale(), p);
        r = node->localRotation() * r;
        node = node->parent();
    }
    if (ancestor != nullptr && node == ancestor) {
        // Into the ancestor's unscaled frame: its scale still applies to everything below it.
        const Vector3 s = ScaleToRoot(*ancestor);
        // With the ancestor scaled by 2 under a root scaled by 3, x = 1 becomes 6.
        p = Vector3::Scale(s, p);
    }
    return {p, Quaternion::Normalize(r), ScaleToRoot(t)};
}

Vector3 ScaleToRoot(const Transform& t) {
    Vector3 s = Vector3::one;
    for (const Transform* node = &t; node != nullptr; node = node->parent()) s = Vector3::Scale(s, node->localScale());
    return s;
}

Vector3 WorldPosition(const Transform& t) { return t.position(); }
Quaternion WorldRotation(const Transform& t) { return t.rotation(); }
void WritePoseQuietly(Transform& t, const Vector3& position, const Quaternion& rotation) {
    t.SetWorldPoseFromPhysics(position, rotation);
}
Rigidbody* RigidbodyOn(const GameObject& go) {
    const TypeInfo& wanted = Rigidbody::StaticType();
    for (int i = 0; i < go.ComponentCount(); ++i) {
        Component* c = go.GetComponentAt(i);
        if (c == nullptr) continue;
        // Following the base types also finds classes derived from Rigidbody, and a match is what
        // makes the static_cast valid.
        for (const TypeInfo* t = &c->GetType(); t != nullptr; t = t->base()) {
            if (t == &wanted) return static_cast<Rigidbody*>(c);
        }
    }
    return nullptr;
}

void WritePose(Transform& t, const Vector3& position, const Quaternion& rotation) {
    t.SetPositionAndRotation(position, rotation);
}

}  // namespace engine::physics_detail
