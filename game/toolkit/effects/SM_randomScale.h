#pragma once
// Gives its object, at Start, a uniform local scale drawn between minScale and maxScale.

#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"

namespace game {

class SM_randomScale : public engine::Behaviour {
    BRAKKEL_COMPONENT(SM_randomScale, engine::Behaviour)
public:
    static void Reflect(engine::TypeBuilder<SM_randomScale>& type);

    float minScale = 1.0f;
    float maxScale = 2.0f;

    void Start() override;
};

}  // namespace game
