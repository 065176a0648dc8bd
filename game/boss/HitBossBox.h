#pragma once
// On a prop's collider: any boss part that touches it bumps the current boss (a small hit on
// the head, whichever part touched).

#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"

namespace game {

class HitBossBox : public engine::Behaviour {
    BRAKKEL_COMPONENT(HitBossBox, engine::Behaviour)

public:
    void OnCollisionEnter(const engine::Collision& collision) override;
};

}  // namespace game
