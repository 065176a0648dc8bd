#pragma once
// Plays the object's default animation clip at a random speed, drawn once at Start.

#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"

namespace game {

class SM_animSpeedRandomizer : public engine::Behaviour {
    BRAKKEL_COMPONENT(SM_animSpeedRandomizer, engine::Behaviour)
public:
    static void Reflect(engine::TypeBuilder<SM_animSpeedRandomizer>& type);

    /// Speed bounds (1: as authored).
    float minSpeed = 0.7f;
    float maxSpeed = 1.5f;

    void Start() override;
};

}  // namespace game
