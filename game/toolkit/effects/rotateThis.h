#pragma once
// Turns its object at a constant rate about its own axes.

#include "engine/base/Vector3.h"
#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"

namespace game {

class rotateThis : public engine::Behaviour {
    BRAKKEL_COMPONENT(rotateThis, engine::Behaviour)
public:
    static void Reflect(engine::TypeBuilder<rotateThis>& type);

    /// Degrees per second about the object's x, y and z axes.
    engine::Vector3 rotationSpeed{40.0f, 0.0f, 0.0f};

    void Update() override;
};

}  // namespace game
