#pragma once
// A box of `size` centred on `center`, both in the object's local space.

#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
    BRAKKEL_COMPONENT(BoxCollider, Collider)

public:
    Vector3 center;
    Vector3 size{1.0f, 1.0f, 1.0f};

    ColliderGeometry Geometry() const override;
    static void Reflect(TypeBuilder<BoxCollider>& type);
};

}  // namespace engine
