#pragma once
// Turns its object once, at Start, by a random angle within plus or minus range about each of
// its own axes.

#include "engine/base/Vector3.h"
#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"

namespace game {

class SM_randomRotation : public engine::Behaviour {
    BRAKKEL_COMPONENT(SM_randomRotation, engine::Behaviour)
public:
    static void Reflect(engine::TypeBuilder<SM_randomRotation>& type);

    /// Largest turn per axis, degrees (x, y, z drawn in that order).
    engine::Vector3 range{0.0f, 360.0f, 0.0f};

    void Start() override;
};

}  // namespace game
