#pragma once
// Turns its object at a constant rate, about its own axes or the scene's.

#include "engine/base/Vector3.h"
#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"

namespace game {

class SM_rotateThis : public engine::Behaviour {
    BRAKKEL_COMPONENT(SM_rotateThis, engine::Behaviour)
public:
    static void Reflect(engine::TypeBuilder<SM_rotateThis>& type);

    /// Degrees per second per axis.
    engine::Vector3 rotationSpeed{90.0f, 0.0f, 0.0f};
    /// True: the object's own axes; false: the scene's.
    bool local = true;

    void Update() override;
};

}  // namespace game
