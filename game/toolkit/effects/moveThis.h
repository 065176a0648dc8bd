#pragma once
// Moves its object at a constant speed along the object's own axes.

#include "engine/base/Vector3.h"
#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"

namespace game {

class moveThis : public engine::Behaviour {
    BRAKKEL_COMPONENT(moveThis, engine::Behaviour)
public:
    static void Reflect(engine::TypeBuilder<moveThis>& type);

    /// Units per second along the object's x, y and z axes.
    engine::Vector3 speed{0.0f, 1.0f, 0.0f};

    void Update() override;
};

}  // namespace game
