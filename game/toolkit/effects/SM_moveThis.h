#pragma once
// Moves its object at a constant speed, along its own axes or the scene's.

#include "engine/base/Vector3.h"
#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"

namespace game {

class SM_moveThis : public engine::Behaviour {
    BRAKKEL_COMPONENT(SM_moveThis, engine::Behaviour)
public:
    static void Reflect(engine::TypeBuilder<SM_moveThis>& type);

    /// Units per second per axis.
    engine::Vector3 speed{0.0f, 1.0f, 0.0f};
    /// True: the object's own axes; false: the scene's.
    bool local = true;

    void Update() override;
};

}  // namespace game
