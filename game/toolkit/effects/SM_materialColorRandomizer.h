#pragma once
// Gives the object's material, at Start, a random main colour between colorA and colorB: each
// channel drawn on its own, or (unified) one draw along the grey line between them for red,
// green and blue, the alpha kept as chosenColor's.

#include "engine/base/Color.h"
#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"

namespace game {

class SM_materialColorRandomizer : public engine::Behaviour {
    BRAKKEL_COMPONENT(SM_materialColorRandomizer, engine::Behaviour)
public:
    static void Reflect(engine::TypeBuilder<SM_materialColorRandomizer>& type);

    engine::Color colorA{0.6f, 0.6f, 0.6f, 1.0f};
    engine::Color colorB{0.4f, 0.4f, 0.4f, 1.0f};
    /// One draw for red, green and blue together (alpha untouched), or one per channel.
    bool unified = true;
    /// The colour given to the material; its alpha is the prefab's in the unified mode.
    engine::Color chosenColor;

    void Start() override;
};

}  // namespace game
