/*
 * Copies the centre and radius as they are, without applying the object's scale, into a sphere
 * ColliderGeometry, and registers both as named fields.
 */
#include "engine/physics/SphereCollider.h"

namespace engine {

ColliderGeometry SphereCollider::Geometry() const {
    ColliderGeometry g;
    g.kind = ColliderGeometry::Kind::Sphere;
    g.center = center;
    g.radius = radius;
    return g;
}

void SphereCollider::Reflect(TypeBuilder<SphereCollider>& type) {
    type.Field("center", &SphereCollider::center).Field("radius", &SphereCollider::radius);
}

}  // namespace engine
