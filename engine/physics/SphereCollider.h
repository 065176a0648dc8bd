#pragma once
// A sphere of `radius` (local units, scaled by the largest axis of the object's scale).

#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
    BRAKKEL_COMPONENT(SphereCollider, Collider)

public:
    Vector3 center;
    float radius = 0.5f;

    ColliderGeometry Geometry() const override;
    static void Reflect(TypeBuilder<SphereCollider>& type);
};

}  // namespace engine
