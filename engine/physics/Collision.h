#pragma once
// What a contact handler receives. Built right before each callback from handles that were
// checked then; hold on to nothing in it beyond the call except the handles themselves.

#include <vector>

#include "engine/base/Vector3.h"
#include "engine/core/Ref.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

struct ContactPoint {
    Vector3 point;   ///< world position of the contact
    Vector3 normal;  ///< unit, pointing from the other collider towards the receiver
    float separation = 0.0f;    ///< negative while penetrating
    Ref<Collider> thisCollider;   ///< the receiver's own collider this point lies on
    Ref<Collider> otherCollider;  ///< the collider touched
};

class Collision {
public:
    /// The other side: its collider (the first point's), object, body (null when static).
    Ref<Collider> collider;
    Ref<GameObject> gameObject;
    Ref<Rigidbody> rigidbody;
    Ref<Transform> transform;
    /// The other body's velocity minus the receiver's, as they were before this step's impact.
    Vector3 relativeVelocity;
    /// Empty on exit.
    std::vector<ContactPoint> contacts;
};

}  // namespace engine
