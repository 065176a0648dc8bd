#pragma once
// The detonator's body: when the boss bumps into it, the detonator hops to the other side of
// the screen (its x mirrored), out of his way.
#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"

namespace game {

class C4TriggerScript : public engine::Behaviour {
    BRAKKEL_COMPONENT(C4TriggerScript, engine::Behaviour)
public:
    void OnCollisionEnter(const engine::Collision& contact) override;
};

}  // namespace game
