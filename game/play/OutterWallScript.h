#pragma once
// An outer wall just beyond a stage boundary: a boss part that reaches it loses its collider
// for a moment, so it falls back onto the stage instead of sticking outside.
#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"

namespace game {

class OutterWallScript : public engine::Behaviour {
    BRAKKEL_COMPONENT(OutterWallScript, engine::Behaviour)
public:
    static void Reflect(engine::TypeBuilder<OutterWallScript>&) {}
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
