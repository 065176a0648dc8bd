#pragma once
// One hit of a ray or sphere cast.

#include "engine/base/Vector3.h"
#include "engine/core/Ref.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;

struct RaycastHit {
    Vector3 point;
    Vector3 normal;
    float distance = 0.0f;  ///< from the ray's origin along its direction
    Ref<Collider> collider;
    Ref<Rigidbody> rigidbody;  ///< null for a static collider
    Ref<Transform> transform;  ///< the collider's transform
};

}  // namespace engine
