#pragma once
// Fades the object's material: every frame its tint colour is white with alpha falling by
// fadeSpeed per second (not limited below 0).

#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"

namespace game {

class SM_materialAlphaFader : public engine::Behaviour {
    BRAKKEL_COMPONENT(SM_materialAlphaFader, engine::Behaviour)
public:
    static void Reflect(engine::TypeBuilder<SM_materialAlphaFader>& type);

    /// Alpha lost per second.
    float fadeSpeed = 1.0f;
    /// The alpha written this frame.
    float alpha = 0.5f;

    void Update() override;
};

}  // namespace game
