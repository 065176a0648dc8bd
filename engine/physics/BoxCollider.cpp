/*
 * Hands the box's centre and full, unscaled size to the shared geometry code and registers both
 * fields by name.
 */
#include "engine/physics/BoxCollider.h"

namespace engine {

ColliderGeometry BoxCollider::Geometry() const {
    ColliderGeometry g;
    g.kind = ColliderGeometry::Kind::Box;
    g.center = center;
    g.size = size;
    return g;
}

void BoxCollider::Reflect(TypeBuilder<BoxCollider>& type) {
    type.Field("center", &BoxCollider::center).Field("size", &BoxCollider::size);
}

}  // namespace engine
