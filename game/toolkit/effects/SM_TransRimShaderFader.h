#pragma once
// Lowers the material's rim power from startValue at startValue x fadeSpeed per second, past
// zero if left running.

#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"

namespace game {

class SM_TransRimShaderFader : public engine::Behaviour {
    BRAKKEL_COMPONENT(SM_TransRimShaderFader, engine::Behaviour)
public:
    static void Reflect(engine::TypeBuilder<SM_TransRimShaderFader>& type);

    float startValue = 2.0f;
    /// Fraction of startValue lost per second.
    float fadeSpeed = 3.0f;
    /// How much has been lost so far.
    float faded = 0.0f;
    /// The value written this frame.
    float value = 0.0f;

    void Update() override;
};

}  // namespace game
