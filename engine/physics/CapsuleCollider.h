#pragma once
// A capsule along local axis `direction` (0 x, 1 y, 2 z), `height` end to end (at least 2 *
// radius), `radius` scaled by the larger of the two other axes of the object's scale.

#include "engine/physics/Collider.h"

namespace engine {

class CapsuleCollider : public Collider {
    BRAKKEL_COMPONENT(CapsuleCollider, Collider)

public:
    Vector3 center;
    float radius = 0.5f;
    float height = 2.0f;
    int direction = 1;

    ColliderGeometry Geometry() const override;
    static void Reflect(TypeBuilder<CapsuleCollider>& type);
};

}  // namespace engine
