#pragma once
// Pulses the material's rim power between bottomValue and topValue, drawing a new speed
// between minSpeed and maxSpeed (units per second) at each turn.

#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"

namespace game {

class SM_TransRimShaderIrisator : public engine::Behaviour {
    BRAKKEL_COMPONENT(SM_TransRimShaderIrisator, engine::Behaviour)
public:
    static void Reflect(engine::TypeBuilder<SM_TransRimShaderIrisator>& type);

    float topValue = 2.0f;
    float bottomValue = 1.0f;
    float minSpeed = 1.0f;
    float maxSpeed = 1.0f;
    /// Units per second of the current sweep.
    float speed = 0.0f;
    /// The value written this frame.
    float value = 0.0f;
    bool rising = true;

    void Start() override;
    void Update() override;
    /// Draws a new speed.
    void RandomizeSpeed();
};

}  // namespace game
