/*
 * Copies the capsule's fields, still unscaled, into the shared geometry description, which clamps
 * the direction and lifts a height below twice the radius when it measures the shape.
 */
#include "engine/physics/CapsuleCollider.h"

namespace engine {

ColliderGeometry CapsuleCollider::Geometry() const {
    ColliderGeometry g;
    g.kind = ColliderGeometry::Kind::Capsule;
    g.center = center;
    g.radius = radius;
    g.height = height;
    g.direction = direction;
    return g;
}

void CapsuleCollider::Reflect(TypeBuilder<CapsuleCollider>& type) {
    type.Field("center", &CapsuleCollider::center)
        .Field("radius", &CapsuleCollider::radius)
        .Field("height", &CapsuleCollider::height)
        .Field("direction", &CapsuleCollider::direction);
}

}  // namespace engine
