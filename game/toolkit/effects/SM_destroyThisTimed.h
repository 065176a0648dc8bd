#pragma once
// Destroys its object destroyTime seconds (scaled time) after it starts. Code that adds it at
// run time sets destroyTime before the next frame, when Start reads it.

#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"

namespace game {

class SM_destroyThisTimed : public engine::Behaviour {
    BRAKKEL_COMPONENT(SM_destroyThisTimed, engine::Behaviour)
public:
    static void Reflect(engine::TypeBuilder<SM_destroyThisTimed>& type);

    /// Seconds from Start to the destruction.
    float destroyTime = 5.0f;

    void Start() override;
};

}  // namespace game
